#pragma once
// The day description in the text panel: each title a centred bold paragraph followed by an
// empty one, each line a left-aligned paragraph indented a little on both sides.
#include "engine/interpretation.h"

#include <vector>

class QTextDocument;

namespace cyclora::dayinfo {

// Replaces the document's text; pointSize is the panel's default text size.
void writeDescription(QTextDocument& document, const std::vector<engine::DescriptionEntry>& entries,
                      int pointSize);

} // namespace cyclora::dayinfo
