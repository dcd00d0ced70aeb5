#!/usr/bin/env python3
"""check_layering.py on small made-up trees: each fault it must find, and what it must let pass."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layering  # noqa: E402

# (file, its text, the fault expected; None: none)
INCLUDE_CASES = [
    ("src/namesdb/a.cpp", '#include "engine/date.h"', None),
    ("src/namesdb/a.cpp", '#include "namesdb/b.h"', None),
    ("src/namesdb/a.cpp", '#include "engine/version.h"', None),  # generated
    ("src/namesdb/a.cpp", "#include <QString>", None),
    ("src/namesdb/a.cpp", "#include <QWidget>", "src/namesdb/a.cpp:1: includes <QWidget> "
                                                "(floor 2 -> Qt Widgets)"),
    ("src/namesdb/a.cpp", "#include <QtWidgets/QWidget>", "(floor 2 -> Qt Widgets)"),
    ("src/cli/a.cpp", "#include <QWidget>", "(src/cli, beside floor 2 -> Qt Widgets)"),
    ("src/namesdb/a.cpp", '#include "forecast/b.h"', "(floor 2 -> floor 2)"),
    ("src/namesdb/a.cpp", '#include "windows/names/b.h"', "(floor 2 -> floor 6)"),
    ("src/platform/a.cpp", '#include "namesdb/b.h"', "(floor 1 -> floor 2)"),
    ("src/session/a.h", '  #  include "app/b.h"', "(floor 4 -> floor 7)"),
    ("src/windows/names/a.cpp", "#include <QWidget>", None),
    ("src/windows/names/a.cpp", '#include "windows/desktop/b.h"', None),
    ("src/windows/names/a.cpp", '#include "windows/forecast/b.h"', "(floor 6 -> floor 6)"),
    ("src/newthing/ui/a.cpp", '#include "app/b.h"', "(floor 6 -> floor 7)"),
    ("src/app/a.cpp", '#include "windows/names/b.h"', None),
    ("src/cli/a.cpp", '#include "forecast/b.h"', None),
    ("src/cli/a.cpp", '#include "session/b.h"', "(src/cli, beside floor 2 -> floor 4)"),
    ("src/app/a.cpp", '#include "cli/b.h"', "(floor 7 -> src/cli, beside floor 2)"),
    ("src/newthing/a.cpp", "", "src/newthing/a.cpp:1: its folder has no floor"),
]

# (name, folder of its sources, direct links, everything it links, the faults expected)
LINK_CASES = [
    ("lib_forecast", "src/forecast", "lib_engine;Qt6::Core", "lib_engine;Qt6::Core", []),
    ("lib_forecast", "src/forecast", "lib_gui", "lib_gui;Qt6::Widgets",
     ["lib_forecast links lib_gui (floor 2 -> floor 5)",
      "lib_forecast links Qt Widgets through lib_gui (floor 2 -> Qt Widgets)"]),
    ("lib_forecast", "src/forecast", "lib_app", "lib_app",
     ["lib_forecast links lib_app (floor 2 -> floor 7)"]),
    ("lib_window", "src/windows/forecast", "lib_gui;Qt6::Widgets", "lib_gui;Qt6::Widgets", []),
    ("cli", "src/cli", "Qt6::PrintSupport", "Qt6::PrintSupport;Qt6::Widgets",
     ["cli links Qt Widgets through Qt6::PrintSupport (src/cli, beside floor 2 -> Qt Widgets)"]),
]


class CheckLayeringTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        for folder in ("engine", "namesdb", "windows/names", "forecast", "windows/forecast",
                       "platform", "windows/desktop", "session", "app", "cli"):
            (self.root / "src" / folder).mkdir(parents=True)
            (self.root / "src" / folder / "b.h").write_text("")
        self.widgets = self.root / "qt" / "QtWidgets"
        self.widgets.mkdir(parents=True)
        (self.widgets / "QWidget").write_text("")
        (self.root / "qt" / "QtCore").mkdir()
        (self.root / "qt" / "QtCore" / "QString").write_text("")

    def tearDown(self):
        self.dir.cleanup()

    def test_includes(self):
        for file, text, expected in INCLUDE_CASES:
            with self.subTest(file=file, text=text):
                path = self.root / file
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text + "\n")
                faults = check_layering.check_includes(self.root, [self.widgets])
                path.unlink()
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith(file + ":1: "), faults[0])
                    self.assertIn(expected, faults[0])

    def test_links(self):
        engine = f"lib_engine\t{self.root}/src/engine\t{self.root}/src/engine/b.h\t\t\n"
        gui = (f"lib_gui\t{self.root}/src/windows/desktop\t{self.root}/src/windows/desktop/b.h\t"
               "Qt6::Widgets\tQt6::Widgets\n")
        app = f"lib_app\t{self.root}/src/app\t{self.root}/src/app/b.h\t\t\n"
        for name, folder, direct, closure, expected in LINK_CASES:
            with self.subTest(name=name, direct=direct):
                table = self.root / "links.txt"
                place = f"{self.root}/{folder}"
                row = f"{name}\t{place}\t{place}/b.h\t{direct}\t{closure}\n"
                table.write_text(engine + gui + app + row)
                targets = check_layering.read_link_table(table, self.root)
                faults = check_layering.check_links(targets, self.root)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, wanted in zip(faults, expected):
                    self.assertTrue(fault.startswith(f"{folder}/CMakeLists.txt:"), fault)
                    self.assertIn(wanted, fault)


if __name__ == "__main__":
    unittest.main()
