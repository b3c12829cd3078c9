#include "TovaroApp/Ansichten/Ladeplan/LadeplanDruck.hpp"

#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace TovaroApp::Ladeplan {

namespace {

constexpr qreal rand = 36;
constexpr qreal seitenbreite = 842;
// The width of every line: from the left margin to a right one as wide, where the picture ends too.
constexpr qreal zeilenbreite = seitenbreite - 2 * rand;
constexpr qreal fussY = 571;
constexpr qreal listeY = 56;
constexpr qreal zeilenabstand = 12.5;

// A font and colour in which text is drawn.
struct Stil {
    QFont schrift;
    QColor farbe = Qt::black;
};

// The four text styles of the document, made once per document.
struct Stile {
    Stil titel, text, klein, liste;

    Stile() {
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        titel.schrift = system;
        titel.schrift.setPointSizeF(16);
        titel.schrift.setBold(true);
        text.schrift = system;
        text.schrift.setPointSizeF(9.5);
        klein.schrift = system;
        klein.schrift.setPointSizeF(8);
        klein.farbe = Qt::darkGray;
        liste.schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        liste.schrift.setStyleHint(QFont::Monospace);
        liste.schrift.setPointSizeF(8);
        liste.schrift.setWeight(QFont::Normal);
    }
};

// Draws one line at the left margin. A line wider than the page, which a long vehicle, type or file name
// makes, is cut at the right margin with "…", as the window cuts a line that has no room.
void schreibe(QPainter& maler, const Stil& stil, qreal y, const QString& text) {
    maler.setFont(stil.schrift);
    maler.setPen(stil.farbe);
    const QString zeile =
        QFontMetricsF(stil.schrift, maler.device()).elidedText(text, Qt::ElideRight, zeilenbreite);
    maler.drawText(QRectF(rand, y, zeilenbreite, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, zeile);
}

void uebersichtZeichnen(QPainter& maler, const Stile& stile, const Uebersicht& seite, const Bilder& bilder) {
    schreibe(maler, stile.titel, 28, seite.titel);
    schreibe(maler, stile.text, 52, seite.kennzahlen);
    schreibe(maler, stile.klein, 66, seite.datum);
    if (seite.achsen)
        schreibe(maler, stile.text, 80, *seite.achsen);
    if (!bilder)
        return;
    // Without a graphics device the page has no picture, and nothing takes its place.
    if (const auto bild = bilder(seite); bild && zeigtEtwas(*bild))
        maler.drawImage(bildRahmen, *bild);
}

void listeZeichnen(QPainter& maler, const Stile& stile, const Liste& seite) {
    schreibe(maler, stile.titel, 28, seite.titel);
    for (qsizetype j = 0; j < seite.zeilen.size(); ++j)
        schreibe(maler, stile.liste, listeY + zeilenabstand * static_cast<qreal>(j), seite.zeilen[j]);
}

} // namespace

bool zeigtEtwas(const QImage& bild) {
    if (bild.isNull())
        return false;
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb erstes = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (zeile[x] != erstes)
                return true;
    }
    return false;
}

bool drucken(QIODevice& ziel, const std::vector<Seite>& seiten, const Bilder& bilder) {
    // The writer neither opens its device nor learns of a failed write, so both are checked here.
    if (!ziel.isOpen() && !ziel.open(QIODevice::WriteOnly))
        return false;
    if (!ziel.isWritable())
        return false;
    QPdfWriter pdf(&ziel);
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    pdf.setCreator(QString());
    pdf.setTitle(QString());

    QPainter maler;
    if (!maler.begin(&pdf))
        return false;
    const Stile stile;
    const QString fuss = fusszeile();
    bool erste = true;
    for (const Seite& seite : seiten) {
        if (!erste && !pdf.newPage()) {
            maler.end();
            return false;
        }
        erste = false;
        if (const auto* uebersicht = std::get_if<Uebersicht>(&seite))
            uebersichtZeichnen(maler, stile, *uebersicht, bilder);
        else
            listeZeichnen(maler, stile, std::get<Liste>(seite));
        schreibe(maler, stile.klein, fussY, fuss);
    }
    return maler.end();
}

} // namespace TovaroApp::Ladeplan
