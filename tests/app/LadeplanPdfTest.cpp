// The PDF load plan read back with poppler's tools: page size and count, the pages' texts in order, the
// columns of the loading-order lines, the pictures, and where the export writes and what it reports.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Ladeplan/Ladeplan.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanBild.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanDruck.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace TovaroApp;

namespace {

QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        ADD_FAILURE() << programm.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What poppler reads from a PDF file.
struct Gelesen {
    QString info;       // pdfinfo
    QStringList seiten; // pdftotext, one text per page with its white space collapsed
    QStringList bilder; // pdfimages -list, one row per image: "page num type width height ..."

    explicit Gelesen(const QString& datei) {
        info = ausfuehren(QStringLiteral("pdfinfo"), {datei});
        seiten =
            ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")})
                .split(u'\f');
        seiten.removeLast(); // after the last form feed
        for (auto& seite : seiten)
            seite = seite.simplified();
        const QStringList zeilen = ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei})
                                       .split(u'\n', Qt::SkipEmptyParts);
        bilder = zeilen.mid(2); // two header lines
    }
    // The number of images on page `seite` (from 1).
    int bilderAuf(int seite) const {
        int n = 0;
        for (const auto& zeile : bilder)
            n += zeile.simplified().section(u' ', 0, 0).toInt() == seite;
        return n;
    }
};

// The words of a PDF file with their boxes in points, as pdftotext -bbox reads them, page by page (its
// markup left as it is: the tests' words hold no "&", "<" or ">").
struct Woerter {
    struct Seite {
        QSizeF groesse;
        std::map<double, QStringList> zeilen; // the words of each line, by the line's top
        std::vector<std::pair<QString, QRectF>> woerter;
    };
    std::vector<Seite> seiten;

    explicit Woerter(const QString& datei) {
        static const QRegularExpression seite(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        static const QRegularExpression wort(
            QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                           "yMax=\"([-\\d.]+)\">(.*)</word>"));
        const QString html =
            ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
        for (const QString& zeile : html.split(u'\n')) {
            if (const auto s = seite.match(zeile); s.hasMatch()) {
                seiten.push_back({QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble()), {}, {}});
            } else if (const auto w = wort.match(zeile); w.hasMatch() && !seiten.empty()) {
                const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                 QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
                seiten.back().woerter.emplace_back(w.captured(5), box);
                seiten.back().zeilen[box.top()].append(w.captured(5));
            }
        }
    }
    // The `n`-th line of page `seite` (both from 0), its words joined by blanks.
    QString zeile(std::size_t seite, std::size_t n) const {
        if (seite >= seiten.size() || n >= seiten[seite].zeilen.size())
            return {};
        return std::next(seiten[seite].zeilen.begin(), static_cast<std::ptrdiff_t>(n))->second.join(u' ');
    }
};

constexpr char fuss[] =
    "Tovaro ersetzt weder die Ladungssicherung noch die Kontrolle durch die Fahrerin oder den Fahrer.";

TovaroKern::Fahrzeug fahrzeug(std::string name, bool mitAchsen) {
    TovaroKern::Fahrzeug f = Arbeitsstand::standardFahrzeug();
    f.name = std::move(name);
    if (mitAchsen) {
        TovaroKern::Achsen a(TovaroKern::Achsen::Art::motorwagen);
        a.vorderachse = -1200, a.hinterachse = 4300;
        a.leerVorne = 4800, a.leerHinten = 3200;
        a.grenzeVorne.technisch = 7500, a.grenzeGesamt.technisch = 18000;
        f.achsen = a;
    }
    return f;
}

// A project with two vehicles ("Lieferwagen" with axles, "Motorwagen" without) and one load per entry of
// `stuecke`, alternating between them, of that many 1000 × 800 × 600 mm boxes of 10 kg in a row.
TovaroKern::Projekt projektMit(const std::vector<int>& stuecke, std::string typname = "Kiste") {
    TovaroKern::Projekt p = Arbeitsstand::standardProjekt();
    p.fahrzeuge = {fahrzeug("Lieferwagen", true), fahrzeug("Motorwagen", false)};
    auto t = kiste(std::move(typname), 1);
    t.laenge = 1000, t.breite = 800, t.hoehe = 600;
    p.typen = {t};
    TovaroKern::Ergebnis e;
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        TovaroKern::Ladung l{static_cast<std::int64_t>(i % 2), {}, std::nullopt};
        for (int k = 0; k < stuecke[i]; ++k)
            l.platzierungen.push_back({{0, k}, {(k % 7) * 1000, 0, (k / 7) * 600, 1000, 800, 600}});
        e.ladungen.push_back(std::move(l));
    }
    p.ergebnis = std::move(e);
    return p;
}

// An image of one colour, or with a red box in it.
QImage bild(bool mitKiste) {
    QImage b(Ladeplan::bildPixel, QImage::Format_RGB32);
    b.fill(Qt::white);
    if (mitKiste) {
        QPainter maler(&b);
        maler.fillRect(600, 300, 300, 200, Qt::red);
    }
    return b;
}

// A picture source that hands out a prepared image (none: no graphics device) and counts.
struct Bilderzaehler {
    int quellen = 0, bilder = 0;
    std::optional<QImage> antwort;

    Ladeplan::Bildquellen fabrik() {
        struct Quelle : Ladeplan::Bildquelle {
            Bilderzaehler* z;
            std::optional<QImage> bild(const Arbeitsstand&, const TovaroKern::Ladung&,
                                       const TovaroKern::Fahrzeug&, QSize groesse) override {
                EXPECT_EQ(groesse, Ladeplan::bildPixel);
                ++z->bilder;
                return z->antwort;
            }
        };
        return [this] {
            ++quellen;
            auto q = std::make_unique<Quelle>();
            q->z = this;
            return std::unique_ptr<Ladeplan::Bildquelle>(std::move(q));
        };
    }
};

// The window side of these tests: the save panel answers as told and records its proposal.
struct Panel : FalscheOberflaeche {
    std::optional<QString> antwort;
    QString vorschlag;
    QStringList muster;
    int panels = 0;
    std::optional<QString> sichernPanel(const QString& v, const QStringList& m) override {
        ++panels;
        vorschlag = v;
        muster = m;
        return antwort;
    }
};

class LadeplanPdf : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(ordner_.isValid());
        stand_ = testArbeitsstand();
        stand_->setzeOberflaeche(&panel_);
    }

    QString pfad(const char* name) const { return ordner_.filePath(QString::fromLatin1(name)); }

    // Exports the project to a file and reads it back.
    Gelesen exportiert(TovaroKern::Projekt projekt, Ladeplan::Bildquellen bilder = {}) {
        stand_->setzeProjekt(std::move(projekt));
        const QString datei = pfad("plan.pdf");
        QFile::remove(datei);
        Ladeplan::exportieren(*stand_, datei, {std::move(bilder), {}});
        EXPECT_TRUE(QFileInfo::exists(datei)) << stand_->meldung().value_or(QString()).toStdString();
        return Gelesen(datei);
    }

    QTemporaryDir ordner_;
    Panel panel_;
    std::unique_ptr<Arbeitsstand> stand_;
};

} // namespace

TEST_F(LadeplanPdf, seitenInDerReihenfolgeDerLadungen) {
    const struct {
        std::vector<int> stuecke;
        std::vector<const char*> titel; // the start of each page's text
    } faelle[] = {
        {{40},
         {"Ladeplan – Fahrzeug 1 von 1: Lieferwagen", "Ladereihenfolge – Fahrzeug 1: Schritt 1 bis 40"}},
        {{41},
         {"Ladeplan – Fahrzeug 1 von 1", "Ladereihenfolge – Fahrzeug 1: Schritt 1 bis 40",
          "Ladereihenfolge – Fahrzeug 1: Schritt 41 bis 41"}},
        {{2, 0, 81},
         {"Ladeplan – Fahrzeug 1 von 3: Lieferwagen", "Ladereihenfolge – Fahrzeug 1: Schritt 1 bis 2",
          "Ladeplan – Fahrzeug 2 von 3: Motorwagen", "Ladeplan – Fahrzeug 3 von 3: Lieferwagen",
          "Ladereihenfolge – Fahrzeug 3: Schritt 1 bis 40", "Ladereihenfolge – Fahrzeug 3: Schritt 41 bis 80",
          "Ladereihenfolge – Fahrzeug 3: Schritt 81 bis 81"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.titel.size());
        const Gelesen pdf = exportiert(projektMit(fall.stuecke));
        EXPECT_TRUE(pdf.info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts"))))
            << pdf.info.toStdString();
        EXPECT_TRUE(pdf.info.contains(
            QRegularExpression(QStringLiteral("Pages: +%1\n").arg(static_cast<int>(fall.titel.size())))))
            << pdf.info.toStdString();
        ASSERT_EQ(pdf.seiten.size(), static_cast<qsizetype>(fall.titel.size()));
        for (qsizetype i = 0; i < pdf.seiten.size(); ++i) {
            EXPECT_TRUE(pdf.seiten[i].startsWith(QString::fromUtf8(fall.titel[static_cast<std::size_t>(i)])))
                << pdf.seiten[i].toStdString();
            EXPECT_TRUE(pdf.seiten[i].contains(QString::fromUtf8(fuss))) << "page " << i + 1;
        }
    }

    // The last page of the 41 holds the one step 41; an empty load has no centre of gravity, and its axle
    // line is missing only because its vehicle has no axles.
    const Gelesen einer = exportiert(projektMit({41}));
    EXPECT_TRUE(
        einer.seiten[2].contains(QStringLiteral("41 Kiste 100 × 80 × 60 cm x 500 y 0 z 300 10 kg Stelle 1")))
        << einer.seiten[2].toStdString();
    EXPECT_EQ(einer.seiten[2].count(QStringLiteral("Kiste")), 1);
    EXPECT_TRUE(einer.seiten[0].contains(QStringLiteral("41 Stück · Volumen")));
    EXPECT_TRUE(einer.seiten[0].contains(QStringLiteral("Schwerpunkt")));
    EXPECT_TRUE(einer.seiten[0].contains(QStringLiteral("✓ vorne")));

    const Gelesen leer = exportiert(projektMit({0, 0}));
    ASSERT_EQ(leer.seiten.size(), 2);
    for (const auto& seite : leer.seiten) {
        EXPECT_TRUE(
            seite.contains(QStringLiteral("0 Stück · Volumen 0 % · Gewicht 0 kg (0 %) · Lademeter 0.00 m")));
        EXPECT_FALSE(seite.contains(QStringLiteral("Schwerpunkt")));
    }
    EXPECT_TRUE(leer.seiten[0].contains(QStringLiteral("vorne 4’800 kg")));
    EXPECT_FALSE(leer.seiten[1].contains(QStringLiteral("vorne")));
}

TEST_F(LadeplanPdf, einLangerNameLaesstDieMasseSpalteStehen) {
    // Word boxes of the list page: a 60-character name is cut so that the size column starts where it starts
    // behind a short name, 54 characters of the monospaced font after the margin.
    TovaroKern::Projekt p = projektMit({2}, std::string(60, 'N'));
    p.typen.push_back(p.typen[0]);
    p.typen[1].name = "Kiste";
    p.ergebnis->ladungen[0].platzierungen[1].stueck.typ = 1;
    stand_->setzeProjekt(std::move(p));
    const QString datei = pfad("lang.pdf");
    Ladeplan::exportieren(*stand_, datei, {});
    const QStringList woerter =
        ausfuehren(QStringLiteral("pdftotext"),
                   {QStringLiteral("-tsv"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                    QStringLiteral("2"), datei, QStringLiteral("-")})
            .split(u'\n');
    // Columns: level page par block line word left top width height conf text.
    std::vector<double> masse, schritt;
    QString name, zeile;
    for (const auto& wort : woerter) {
        const QStringList f = wort.split(u'\t');
        if (f.size() < 12 || f[0] != QStringLiteral("5"))
            continue;
        // The first "100" of a line (words of a line share their top) is the length of the size column; a
        // later one the corner's x.
        const QString neueZeile = f[7];
        if (f[11] == QStringLiteral("100") && neueZeile != zeile)
            masse.push_back(f[6].toDouble());
        if (f[11] == QStringLiteral("100"))
            zeile = neueZeile;
        if (f[11] == QStringLiteral("1"))
            schritt.push_back(f[6].toDouble());
        if (f[11].startsWith(u'N'))
            name = f[11];
    }
    EXPECT_EQ(name, QString(46, u'N'));
    ASSERT_EQ(masse.size(), 2u);
    ASSERT_FALSE(schritt.empty());
    EXPECT_NEAR(masse[0], masse[1], 0.01);
    // "   1": the first step's digit, the leftmost "1" of the page, is the fourth character, so one character
    // is (left − 36) / 3 wide.
    const double zeichenbreite = (*std::min_element(schritt.begin(), schritt.end()) - 36) / 3;
    EXPECT_GT(zeichenbreite, 4);
    EXPECT_NEAR(masse[0], 36 + Ladeplan::masseBeginn * zeichenbreite, 0.05);
}

TEST_F(LadeplanPdf, jedeZeileBleibtAufIhrerSeite) {
    // Names of a few hundred characters: a vehicle's of words, another's of one word, the type's, the
    // document's file name. Every word lies between the side margins, and so on its page; the title and the
    // date line keep their start and are cut at the right margin, marked with "…".
    std::string saetze;
    while (saetze.size() < 300)
        saetze += "Sattelzug mit Kühlaufbau und Hebebühne für die Tour Zürich–Bern–Basel ";
    const struct {
        const char* sprache;
        const char* titel1;
        const char* titel2;
    } faelle[] = {
        {"", "Ladeplan – Fahrzeug 1 von 2: Sattelzug mit Kühlaufbau", "Ladeplan – Fahrzeug 2 von 2: WWWW"},
        {"en", "Load plan – vehicle 1 of 2: Sattelzug mit Kühlaufbau", "Load plan – vehicle 2 of 2: WWWW"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(*fall.sprache ? fall.sprache : "de");
        const Sprachwahl sprache{QString::fromLatin1(fall.sprache)};
        TovaroKern::Projekt p = projektMit({41, 3}, "Karton " + saetze);
        p.fahrzeuge[0].name = saetze;
        p.fahrzeuge[1].name = std::string(300, 'W');
        stand_->setzeDatei(QStringLiteral("/touren/Tour %1.tovaro").arg(QString(200, u'O')));
        exportiert(std::move(p));
        const Woerter pdf(pfad("plan.pdf"));

        ASSERT_EQ(pdf.seiten.size(), 5u);
        for (std::size_t i = 0; i < pdf.seiten.size(); ++i) {
            const auto& seite = pdf.seiten[i];
            EXPECT_EQ(seite.groesse, QSizeF(842, 595));
            EXPECT_FALSE(seite.woerter.empty());
            // Between the side margins of 36 points, and so on the page.
            const QRectF raender =
                QRectF(QPointF(36, 0), seite.groesse - QSizeF(72, 0)).adjusted(-0.01, 0, 0.01, 0);
            for (const auto& [text, box] : seite.woerter)
                EXPECT_TRUE(raender.contains(box))
                    << "page " << i + 1 << ": " << text.toStdString() << " at " << box.left() << ", "
                    << box.top() << " to " << box.right() << ", " << box.bottom();
        }
        for (const std::size_t uebersicht : {0u, 3u}) {
            const QString titel = pdf.zeile(uebersicht, 0);
            const QString datum = pdf.zeile(uebersicht, 2);
            EXPECT_TRUE(titel.startsWith(QString::fromUtf8(uebersicht == 0 ? fall.titel1 : fall.titel2)))
                << titel.toStdString();
            EXPECT_TRUE(titel.endsWith(QStringLiteral("…"))) << titel.toStdString();
            EXPECT_TRUE(datum.contains(QStringLiteral(" · Tour OOOO"))) << datum.toStdString();
            EXPECT_TRUE(datum.endsWith(QStringLiteral("…"))) << datum.toStdString();
        }
    }
}

TEST_F(LadeplanPdf, kaputteVerweiseWerdenUebersprungenOderMitFragezeichenGezeigt) {
    // A hand-edited document: the second load names vehicle 9 of two, a piece of the first names type 99 of
    // one. The load without vehicle is left out; the piece is listed with "?" and counted nowhere else.
    TovaroKern::Projekt p = projektMit({3, 2});
    p.ergebnis->ladungen[1].fahrzeug = 9;
    p.ergebnis->ladungen[0].platzierungen[1].stueck.typ = 99;
    const Gelesen pdf = exportiert(std::move(p));
    ASSERT_EQ(pdf.seiten.size(), 2);
    EXPECT_TRUE(pdf.seiten[0].startsWith(QStringLiteral("Ladeplan – Fahrzeug 1 von 1: Lieferwagen")));
    EXPECT_TRUE(pdf.seiten[0].contains(QStringLiteral("2 Stück")));
    EXPECT_TRUE(pdf.seiten[1].contains(QStringLiteral("2 ? 100 × 80 × 60 cm x 100 y 0 z 0 ? Stelle ?")))
        << pdf.seiten[1].toStdString();

    // Nothing printable is nothing to print.
    TovaroKern::Projekt q = projektMit({1});
    q.ergebnis->ladungen[0].fahrzeug = -1;
    stand_->setzeProjekt(std::move(q));
    Ladeplan::exportieren(*stand_, pfad("nichts.pdf"), {});
    EXPECT_EQ(stand_->meldung(), QStringLiteral("Zuerst optimieren."));
    EXPECT_FALSE(QFileInfo::exists(pfad("nichts.pdf")));
}

TEST_F(LadeplanPdf, zielMeldungUndOeffnen) {
    int geoeffnet = 0;
    const Ladeplan::Schreibtisch schreibtisch{{}, [&](const QString&) { ++geoeffnet; }};

    // Nothing to print: the message, no panel, no file.
    for (auto ergebnis : {std::optional<TovaroKern::Ergebnis>(), std::optional(TovaroKern::Ergebnis{})}) {
        auto p = projektMit({});
        p.ergebnis = ergebnis;
        stand_->setzeProjekt(p);
        stand_->setzeMeldung(std::nullopt);
        Ladeplan::exportieren(*stand_, std::nullopt, schreibtisch);
        EXPECT_EQ(stand_->meldung(), QStringLiteral("Zuerst optimieren."));
        EXPECT_EQ(panel_.panels, 0);
    }

    // Without a test folder the panel proposes the document's name; cancelling ends silently.
    stand_->setzeProjekt(projektMit({3}));
    stand_->setzeMeldung(std::nullopt);
    Ladeplan::exportieren(*stand_, std::nullopt, schreibtisch);
    EXPECT_EQ(panel_.vorschlag, QStringLiteral("Ladeplan.pdf"));
    EXPECT_EQ(panel_.muster, QStringList{QStringLiteral("*.pdf")});
    EXPECT_FALSE(stand_->meldung().has_value());
    stand_->setzeDatei(QStringLiteral("/touren/Tour 3.v2.tovaro"));
    panel_.antwort = pfad("gewaehlt.pdf");
    Ladeplan::exportieren(*stand_, std::nullopt, schreibtisch);
    EXPECT_EQ(panel_.vorschlag, QStringLiteral("Tour 3.v2.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pfad("gewaehlt.pdf")));
    // Test mode opens nothing and, without a test folder, says nothing.
    EXPECT_EQ(geoeffnet, 0);
    EXPECT_FALSE(stand_->meldung().has_value());
    EXPECT_TRUE(
        Gelesen(pfad("gewaehlt.pdf")).seiten.value(0).contains(QStringLiteral(" · Tour 3.v2.tovaro")));

    // A file that cannot be written: the message, no file, and an existing one at the target stays.
    for (const QString& ziel : {pfad("fehlt/plan.pdf"), ordner_.path()}) {
        stand_->setzeMeldung(std::nullopt);
        Ladeplan::exportieren(*stand_, ziel, schreibtisch);
        EXPECT_EQ(stand_->meldung(), QStringLiteral("Der Ladeplan lässt sich nicht sichern."))
            << ziel.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pfad("fehlt")));
    EXPECT_TRUE(QFileInfo(ordner_.path()).isDir());

    // With a test folder: its fixed file, no panel, the message.
    Testumgebung test;
    test.ordner = ordner_.path();
    auto mitOrdner = testArbeitsstand(test);
    mitOrdner->setzeOberflaeche(&panel_);
    mitOrdner->setzeProjekt(projektMit({3}));
    const int panels = panel_.panels;
    Ladeplan::exportieren(*mitOrdner, std::nullopt, schreibtisch);
    EXPECT_EQ(mitOrdner->meldung(), QStringLiteral("Ladeplan gesichert."));
    EXPECT_TRUE(QFileInfo::exists(pfad("ladeplan.pdf")));
    EXPECT_EQ(panel_.panels, panels);
    EXPECT_EQ(geoeffnet, 0);

    // Outside test mode a written file is opened, also with an explicit target.
    Arbeitsstand draussen(umgebung(false), quellen(QStringLiteral(":/daten"), pfad("einstellungen.ini")));
    draussen.setzeProjekt(projektMit({3}));
    QString geoeffnetesZiel;
    Ladeplan::exportieren(draussen, pfad("offen.pdf"), {{}, [&](const QString& d) { geoeffnetesZiel = d; }});
    EXPECT_EQ(geoeffnetesZiel, pfad("offen.pdf"));
    EXPECT_FALSE(draussen.meldung().has_value());
}

TEST_F(LadeplanPdf, einBildJeUebersichtUndNieEinLeeres) {
    Bilderzaehler zaehler;
    zaehler.antwort = bild(true);
    const Gelesen mit = exportiert(projektMit({41, 3}), zaehler.fabrik());
    EXPECT_EQ(zaehler.quellen, 1); // one source for the whole export
    EXPECT_EQ(zaehler.bilder, 2);
    ASSERT_EQ(mit.seiten.size(), 5);
    for (int seite = 1; seite <= 5; ++seite)
        EXPECT_EQ(mit.bilderAuf(seite), seite == 1 || seite == 4 ? 1 : 0) << "page " << seite;

    // A blank image, or none at all (no graphics device): the pages have no picture.
    for (const auto& antwort : {std::optional(bild(false)), std::optional<QImage>()}) {
        zaehler.antwort = antwort;
        const Gelesen ohne = exportiert(projektMit({3}), zaehler.fabrik());
        EXPECT_TRUE(ohne.bilder.isEmpty()) << ohne.bilder.join(u'\n').toStdString();
    }

    // A cancelled panel renders nothing.
    const int quellen = zaehler.quellen;
    Ladeplan::exportieren(*stand_, std::nullopt, {zaehler.fabrik(), {}});
    EXPECT_EQ(zaehler.quellen, quellen);
}

TEST_F(LadeplanPdf, einPdfOhneGeraetWirdNichtGebaut) {
    // The writer cannot open its device: the PDF is not built, and the caller learns it.
    QFile unerreichbar(pfad("fehlt/plan.pdf"));
    EXPECT_FALSE(Ladeplan::drucken(unerreichbar, {Ladeplan::Liste{}}, {}));
    EXPECT_FALSE(Ladeplan::zeigtEtwas(QImage()));
    EXPECT_FALSE(Ladeplan::zeigtEtwas(bild(false)));
    EXPECT_TRUE(Ladeplan::zeigtEtwas(bild(true)));
}

TEST_F(LadeplanPdf, dieSchaleExportiert) {
    // The menu command goes through the delegate to the window side, which writes the plan; the finished run
    // of test mode calls the window side with its target directly.
    Anwendungsdelegat schale;
    Fensterseite seite(schale);
    stand_->setzeOberflaeche(&seite);
    stand_->setzeProjekt(projektMit({3}));
    schale.ladeplanExportieren(); // before the window's content is shown: nothing
    seite.ladeplanExportieren(*stand_, pfad("schale.pdf"));
    EXPECT_EQ(Gelesen(pfad("schale.pdf")).seiten.size(), 2);

    stand_->setzeOberflaeche(&panel_);
    schale.inhaltGezeigt(stand_.get());
    schale.ladeplanExportieren();
    EXPECT_EQ(panel_.exporte, 1);
}

TEST_F(LadeplanPdf, dieUebersichtZeigtDieLadungIn3D) {
    // The real renderer: one picture per overview page, at the size it was rendered, showing something.
    if (!Ladeplan::bildquelle())
        GTEST_SKIP() << "No graphics device for the off-screen renderer.";
    const Gelesen pdf = exportiert(projektMit({3, 41}), Ladeplan::bildquelle);
    ASSERT_EQ(pdf.seiten.size(), 5);
    for (int seite = 1; seite <= 5; ++seite)
        EXPECT_EQ(pdf.bilderAuf(seite), seite == 1 || seite == 3 ? 1 : 0) << "page " << seite;
    for (const auto& zeile : pdf.bilder) {
        const QStringList f = zeile.simplified().split(u' ');
        ASSERT_GE(f.size(), 5);
        EXPECT_EQ(f[3].toInt(), Ladeplan::bildPixel.width());
        EXPECT_EQ(f[4].toInt(), Ladeplan::bildPixel.height());
    }

    // The pictures read back: mostly white background, with the coloured boxes of the load in it.
    ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pfad("plan.pdf"), pfad("bild")});
    for (const char* name : {"bild-000.png", "bild-001.png"}) {
        const QImage b(pfad(name));
        ASSERT_FALSE(b.isNull()) << name;
        if (qEnvironmentVariableIsSet("LADEPLAN_BILDER"))
            b.save(QStringLiteral("/tmp/") + QString::fromLatin1(name));
        EXPECT_TRUE(Ladeplan::zeigtEtwas(b)) << name;
        int weiss = 0, bunt = 0;
        for (int y = 0; y < b.height(); y += 4)
            for (int x = 0; x < b.width(); x += 4) {
                const QColor c = b.pixelColor(x, y);
                weiss += c.lightness() > 245;
                bunt += c.hsvSaturation() > 80;
            }
        const int alle = (b.height() / 4) * (b.width() / 4);
        EXPECT_GT(weiss, alle / 4) << name;
        EXPECT_GT(bunt, alle / 200) << name;
    }
}

TEST_F(LadeplanPdf, derBefehlFolgtDemGespeichertenErgebnis) {
    // "Ladeplan als PDF …" only with a stored result and no run going; it exports through the shell.
    Anwendungsdelegat schale;
    QQmlApplicationEngine engine;
    ASSERT_TRUE(ladeHauptfenster(engine, stand_.get(), &schale));
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);
    QObject* befehl = fenster->findChild<QObject*>(QStringLiteral("ladeplan-pdf"));
    ASSERT_NE(befehl, nullptr);
    const auto aktiv = [&] { return befehl->property("enabled").toBool(); };

    EXPECT_FALSE(aktiv());
    stand_->setzeProjekt(projektMit({3}));
    EXPECT_TRUE(aktiv());
    stand_->setzeLaeuft(true);
    EXPECT_FALSE(aktiv());
    stand_->setzeLaeuft(false);
    EXPECT_TRUE(aktiv());

    schale.inhaltGezeigt(stand_.get());
    // A shortcut reaches only the active window, and tests of other processes share the display and may take
    // the focus at any moment: the window takes the keyboard, and the keys are pressed again while no export
    // came of them.
    for (int versuch = 0; versuch < 5 && panel_.exporte == 0; ++versuch) {
        ASSERT_TRUE(aktiviere(fenster));
        QTest::keyClick(fenster, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(panel_.exporte, 1);

    stand_->neu();
    EXPECT_FALSE(aktiv());
    fenster->close();
    QTest::qWait(0);
}
