#pragma once

// Texts of the user's as one line of the window shows them. A name can hold megabytes (a CSV cell with a
// quote left open takes in the rest of the file, a document may hold anything), and laying such a text out
// holds up the window for many seconds, drawing it in the PDF as well; so every view and the load plan get
// user texts cut to what a line can hold, while the project keeps them whole. The name fields edit the
// stored text itself, up to a length a field lays out without holding up the window. Pure.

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

// UTF-16 units of a name that its field still shows and edits whole. A text field lays out its whole text
// whenever it changes, each keystroke included: drawn by Xvfb's software renderer, a change takes 10 to 25 ms
// with 10 000 units, up to 180 ms with 100 000 and one to three seconds with a million (bench_app_namensfeld).
// A longer name shows as a line, read only, until it is replaced.
inline constexpr qsizetype zeichenImFeld = 10'000;

// A stored name as its field shows it: whole (`ganz`) when it has at most `zeichen` UTF-16 units, else as a
// line shows it. Only a text that may fit is converted whole.
struct Feldtext {
    QString text;
    bool ganz = true;
    bool operator==(const Feldtext&) const = default;
};
Feldtext imFeld(std::string_view text, qsizetype zeichen = zeichenImFeld);

} // namespace TovaroApp::Zeilentext
