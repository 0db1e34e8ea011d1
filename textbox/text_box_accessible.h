#pragma once

namespace pondrel {

// Tells assistive tools that a TextBox is an editable text with Qt's text and
// editable-text interfaces, answered from the box's API without laying out
// or copying more of a long text than is asked for. Once per process, before
// the first box is shown.
void InstallTextBoxAccessibility();

}  // namespace pondrel
