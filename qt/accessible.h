#pragma once

#include <QLabel>

namespace parvelo {

// A label whose row of hyphens draws a dashed line: a separator, with nothing to read.
class SeparatorLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// What screen readers are told of the window's own widgets, beyond Qt's own: a hypertext
// view's text, and each of its links as a link that can be pressed; a separator as a
// separator, with no row of hyphens to read out. Installed once, before the window is made.
void install_accessibility();

} // namespace parvelo
