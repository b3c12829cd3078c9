/*
 * Works out the wording, bar lengths and axis ranges of the axle-load display from kernel values,
 * without keeping state. An axle-load entry gives its text through zeile and its bar through
 * balken. diagrammBereich first collects the extent of curve and load point; aufgerundet then
 * rounds the ends of the weight axis, and teilung sets the label distance of the other. schieben
 * picks what stands below the chart.
 */
#include "TovaroApp/Ansichten/Gewicht/AchslastTexte.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace TovaroApp::AchslastAnzeige {

namespace {

// The full width of a bar stands for this share of the limit.
constexpr double vollerBalken = 1.2;

// The smallest round value at or above `v` (> 0): 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten.
double aufgerundet(double v) {
    static constexpr std::array stufen{1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
    // The power of ten at or below `v`: 26.4 gives 10, and the steps 10, 12, 15, 20 and 25 fail
    // before 30 fits. The logarithm is why `v` must be above 0.
    const double zehner = std::pow(10.0, std::floor(std::log10(v)));
    for (const double s : stufen)
        if (s * zehner >= v)
            return s * zehner;
    return 10 * zehner;
}

} // namespace

QString titel(bool inOrdnung) {
    return inOrdnung ? QCoreApplication::translate("AchslastAnzeige", "Achslasten in Ordnung")
                     : QCoreApplication::translate("AchslastAnzeige", "Achslasten überschritten");
}

QString name(TovaroKern::Achslasten::Groesse groesse, std::optional<TovaroKern::Achsen::Art> art) {
    using G = TovaroKern::Achslasten::Groesse;
    switch (groesse) {
    case G::vorne:
        return QCoreApplication::translate("AchslastAnzeige", "Vorderachse");
    case G::hinten:
        // An empty `art` compares unequal to sattelzug and so falls to "Hinterachse".
        return art == TovaroKern::Achsen::Art::sattelzug
                   ? QCoreApplication::translate("AchslastAnzeige", "Antriebsachse")
                   : QCoreApplication::translate("AchslastAnzeige", "Hinterachse");
    case G::aggregat:
        return QCoreApplication::translate("AchslastAnzeige", "Aggregat Auflieger");
    case G::sattellast:
        return QCoreApplication::translate("AchslastAnzeige", "Sattellast");
    case G::gesamt:
        return QCoreApplication::translate("AchslastAnzeige", "Gesamtgewicht");
    }
    return {};
}

bool markiert(const Posten& p) {
    return p.ueberschritten() || p.unterschritten();
}

QString zeile(const Posten& p, std::optional<TovaroKern::Achsen::Art> art) {
    QString text = name(p.groesse, art) + QStringLiteral(": ") + Format::kg(p.last);
    if (p.grenze)
        text += QStringLiteral(" / ") + Format::kg(*p.grenze);
    // Reading `minimum` here relies on unterschritten() holding only when a minimum is set.
    if (p.unterschritten())
        text += QStringLiteral(" · ") + QCoreApplication::translate("AchslastAnzeige", "unter Mindestlast %1")
                                            .arg(Format::kg(*p.minimum));
    return text;
}

Balken balken(const Posten& p) {
    // Without a limit a load of 1 kg or more is measured against itself: share 1, a bar of 1 / 1.2
    // = 0.83 of the width and no tick. With a limit of 7500 kg, 7000 kg gives 0.933 / 1.2 = 0.78,
    // and from 9000 kg on the bar is full.
    const double bezug = p.grenze.value_or(p.last);
    // A reference below 1 kg is not divided by: the load itself is the share.
    const double anteil = std::min(bezug >= 1 ? p.last / bezug : p.last, vollerBalken);
    // A share that is no number comes through std::min only because it is the first argument;
    // swapped, it would become 1.2 and draw a full bar.
    Balken b;
    // A negative load (centre of gravity far behind the axle) and a share that is no number draw no bar.
    b.wert = anteil > 0 ? anteil / vollerBalken : 0;
    if (p.grenze)
        b.strich = 1 / vollerBalken;
    b.markiert = markiert(p);
    return b;
}

double teilung(double spanne) {
    constexpr double hoechstens = 4;
    // Infinity must not reach the loop below, where no step would ever fit.
    if (!std::isfinite(spanne) || spanne <= 0)
        return 1;
    // Starts at or below the smallest distance that can fit: 7.3 / 4 = 1.825 gives 1, then 1 is
    // too fine (7.3 steps) and 2 fits (3.65). For 30, the distances 1, 2 and 5 fail and the next
    // power of ten gives 10.
    double zehner = std::pow(10.0, std::floor(std::log10(spanne / hoechstens)));
    for (;; zehner *= 10)
        for (const double s : {1.0, 2.0, 5.0})
            if (spanne / (s * zehner) <= hoechstens)
                return s * zehner;
}

Bereich diagrammBereich(const std::vector<TovaroKern::Achslast::Kurvenpunkt>& kurve,
                        std::optional<TovaroKern::Schwerpunkt> schwerpunkt, double gewicht) {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const auto nimm = [&](double x, double y) {
        // Values a hand-edited document can make infinite or no number do not stretch the axes.
        if (std::isfinite(x)) {
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
        }
        if (std::isfinite(y)) {
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    };
    for (const auto& p : kurve)
        nimm(p.x / 1000, p.gmax / 1000);
    if (schwerpunkt)
        nimm(schwerpunkt->x / 1000, gewicht / 1000);
    // The two are equal only when no finite distance other than 0 came in; 1 m of width then keeps
    // the axis from collapsing.
    xMax = xMax > xMin ? xMax : xMin + 1;
    // aufgerundet takes positive values only, so a negative minimum is rounded by its amount: -3.2
    // gives -4.
    return {xMin, xMax, yMin < 0 ? -aufgerundet(-yMin) : 0, yMax > 0 ? aufgerundet(yMax) : 1,
            teilung(xMax - xMin)};
}

Schieben schieben(std::optional<std::int64_t> verschiebung, bool inOrdnung, bool ladungGezeigt,
                  bool vergleich) {
    // A proposal settles the matter whatever `inOrdnung` says, and below 1 mm it shows nothing.
    // Without one, the hint needs both axles out of order and a load on show.
    if (verschiebung)
        return *verschiebung < 1 ? Schieben::nichts : vergleich ? Schieben::knopfGesperrt : Schieben::knopf;
    return !inOrdnung && ladungGezeigt ? Schieben::hinweis : Schieben::nichts;
}

QString schiebeKnopf(std::int64_t mm) {
    return QCoreApplication::translate("AchslastAnzeige", "Ladung %1 mm zur Tür schieben").arg(mm);
}

QString schiebeHinweis() {
    return QCoreApplication::translate("AchslastAnzeige",
                                       "Verschieben allein hilft nicht: neu optimieren oder Ladung ändern.");
}

} // namespace TovaroApp::AchslastAnzeige
