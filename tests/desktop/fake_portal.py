'''A desktop portal that knows one setting, org.freedesktop.appearance color-scheme, for
python3-dbusmock: `python3 -m dbusmock --session -t fake_portal.py -p '{"scheme": 1}'`.

Read answers the value as a variant inside a variant, as the portal does; SetColorScheme on the
mock interface changes it and sends SettingChanged, as a desktop switching its scheme does.
'''
import dbus

from dbusmock import MOCK_IFACE

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Settings'
SYSTEM_BUS = False

GROUP = 'org.freedesktop.appearance'
KEY = 'color-scheme'


def load(mock, parameters):
    mock.scheme = int(parameters.get('scheme', 0))
    mock.AddMethods(MAIN_IFACE, [
        ('Read', 'ss', 'v',
         'if (args[0], args[1]) != ("%s", "%s"):\n'
         '    raise dbus.exceptions.DBusException("no such setting",'
         ' name="org.freedesktop.portal.Error.NotFound")\n'
         'ret = dbus.UInt32(self.scheme, variant_level=2)' % (GROUP, KEY)),
    ])


@dbus.service.method(MOCK_IFACE, in_signature='u', out_signature='')
def SetColorScheme(self, scheme):
    self.scheme = int(scheme)
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    [GROUP, KEY, dbus.UInt32(scheme, variant_level=1)])
