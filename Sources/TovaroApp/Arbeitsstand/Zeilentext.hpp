#pragma once

// Texts of the user's as one line of the window shows them. A name can hold megabytes (a CSV cell with a
// quote left open takes in the rest of the file, a document may hold anything), and laying such a text out
// holds up the window for many seconds, drawing it in the PDF as well; so every view and the load plan get
// user texts cut to what a line can hold, while the project keeps them whole. Pure.

#include <QString>

#include <string>
#include <string_view>

namespace TovaroApp::Zeilentext {

// Characters that one line of the window can show at most, in any of its fonts.
inline constexpr qsizetype zeichenJeZeile = 150;

// A UTF-8 text as one line shows it: line ends and tabs as spaces, and when longer than `zeichen` characters
// cut to that many, the last one an ellipsis "…". Only the part shown is converted.
QString alsZeile(std::string_view text, qsizetype zeichen = zeichenJeZeile);
QString alsZeile(QStringView text, qsizetype zeichen = zeichenJeZeile);

} // namespace TovaroApp::Zeilentext
