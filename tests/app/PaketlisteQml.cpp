// The package list in the main window: the entry form driven by keys, the list's selection and the editor.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "BehaeltFokus.hpp"
#include "Elementbaum.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PaketlisteQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        stand_->setzeEinheit(TovaroApp::Masseinheit::cm);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        ASSERT_TRUE(TovaroApp::ladeHauptfenster(*engine_, stand_.get()));
        fenster_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        ASSERT_NE(fenster_, nullptr);
        ASSERT_TRUE(aktiviere(fenster_));
        fenster_->installEventFilter(new BehaeltFokus(fenster_));
    }
    void TearDown() override {
        if (fenster_ != nullptr)
            fenster_->close();
        engine_.reset();
        QTest::qWait(0);
    }

    QQuickItem* finde(const QString& name) const { return elementImBaum(fenster_->contentItem(), name); }
    QQuickItem* item(const QString& name) const {
        QQuickItem* gefunden = finde(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Focuses the field, selects what it holds and types `text` over it.
    void tippe(const QString& feld, const QString& text) {
        QQuickItem* f = item(feld);
        f->forceActiveFocus();
        QMetaObject::invokeMethod(f, "selectAll");
        if (text.isEmpty())
            QTest::keyClick(fenster_, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QString text(const QString& name) const { return item(name)->property("text").toString(); }
    void taste(Qt::Key taste) { QTest::keyClick(fenster_, taste); }
    void klicke(const QString& name) {
        QQuickItem* i = item(name);
        const QPointF mitte = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(fenster_, Qt::LeftButton, {}, mitte.toPoint());
    }
    // The one type of the tests: 1200 × 800 × 1000 mm, 25 kg, 4 pieces, selected.
    const TovaroKern::Pakettyp& eineKiste() {
        auto typ = kiste("Kiste", 4);
        typ.laenge = 1200;
        typ.breite = 800;
        typ.hoehe = 1000;
        typ.gewicht = 25;
        stand_->typHinzufuegen(typ);
        stand_->setzeGewaehlterTyp(typ.id);
        stand_->setzeGeaendert(false);
        return stand_->projekt().typen.back();
    }
    const TovaroKern::Pakettyp& gespeichert() const { return stand_->projekt().typen.back(); }

    // With TOVARO_BILDER set to a folder, the window's picture is saved there for a look.
    void bild(const char* name) {
        const char* ordner = std::getenv("TOVARO_BILDER");
        if (ordner == nullptr)
            return;
        QTest::qWait(50);
        fenster_->grabWindow().save(QString::fromLocal8Bit(ordner) + '/' + name + ".png");
    }

    std::unique_ptr<TovaroApp::Arbeitsstand> stand_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* fenster_ = nullptr;
};

} // namespace

TEST_F(PaketlisteQml, formularFuegtHinzuMeldetFehlerUndGibtDemNamenDenFokus) {
    bild("paketliste-leer");
    EXPECT_EQ(text("summe"), "0.0 m³ · 0 kg");
    EXPECT_EQ(text("ladeliste-anzahl"), "0 · 0");
    EXPECT_EQ(finde("typ-editor"), nullptr);

    tippe("eingabe-name", "Kiste");
    tippe("eingabe-laenge", "120");
    tippe("eingabe-breite", "80");
    tippe("eingabe-gewicht", "25");
    tippe("eingabe-anzahl", "0");
    taste(Qt::Key_Return);
    EXPECT_TRUE(item("eingabe-fehler")->isVisible());
    EXPECT_EQ(text("eingabe-fehler"), "Länge, Breite und Höhe als Zahl grösser 0 eingeben.");
    EXPECT_TRUE(stand_->projekt().typen.empty());
    EXPECT_EQ(text("eingabe-name"), "Kiste");
    bild("paketliste-fehler");

    // Return in the height field submits like the button; the count is checked last.
    tippe("eingabe-hoehe", "100");
    taste(Qt::Key_Return);
    EXPECT_EQ(text("eingabe-fehler"), "Anzahl zwischen 1 und 10 000 eingeben.");
    tippe("eingabe-anzahl", " 4 ");
    klicke("hinzufuegen");
    ASSERT_EQ(stand_->projekt().typen.size(), 1u);
    const auto id = stand_->projekt().typen[0].id;
    EXPECT_EQ(stand_->projekt().typen[0].anzahl, 4);
    EXPECT_EQ(stand_->projekt().typen[0].laenge, 1200);
    EXPECT_FALSE(item("eingabe-fehler")->isVisible());
    EXPECT_TRUE(item("eingabe-name")->hasActiveFocus());
    EXPECT_EQ(text("eingabe-name"), "");
    EXPECT_EQ(text("eingabe-anzahl"), "1");
    EXPECT_EQ(stand_->gewaehlterTyp(), id);
    EXPECT_TRUE(item("typ-0")->property("highlighted").toBool());
    EXPECT_EQ(text("typ-name"), "Kiste");
    EXPECT_EQ(text("ladeliste-anzahl"), "1 · 4");
    EXPECT_EQ(text("summe"), "3.8 m³ · 100 kg");

    // A second one with a blank name, by Return in the name field; Return in the editor adds nothing.
    tippe("eingabe-laenge", "60");
    tippe("eingabe-breite", "40");
    tippe("eingabe-hoehe", "40");
    tippe("eingabe-name", "  ");
    taste(Qt::Key_Return);
    ASSERT_EQ(stand_->projekt().typen.size(), 2u);
    EXPECT_EQ(stand_->projekt().typen[1].name, "Paket 2");
    EXPECT_TRUE(item("typ-1")->property("highlighted").toBool());
    EXPECT_FALSE(item("typ-0")->property("highlighted").toBool());
    tippe("typ-name", "Karton");
    taste(Qt::Key_Return);
    tippe("typ-laenge", "61");
    taste(Qt::Key_Return);
    EXPECT_EQ(stand_->projekt().typen.size(), 2u);
    EXPECT_EQ(stand_->projekt().typen[1].name, "Karton");
    EXPECT_EQ(stand_->projekt().typen[1].laenge, 610);

    // A click on the first row selects it and shows it in a fresh editor.
    klicke("typ-0");
    EXPECT_EQ(stand_->gewaehlterTyp(), id);
    EXPECT_EQ(text("typ-name"), "Kiste");
    EXPECT_EQ(text("typ-laenge"), "120");
}

TEST_F(PaketlisteQml, editorUebernimmtVerweigertUndStelltZurueck) {
    eineKiste();
    bild("paketliste-editor-offen");

    // A length: Return keeps the typed text; leaving the field shows the stored value's standard form.
    tippe("typ-laenge", "12,50");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().laenge, 125);
    EXPECT_EQ(text("typ-laenge"), "12,50");
    tippe("typ-breite", "7,55");
    item("typ-hoehe")->forceActiveFocus();
    EXPECT_EQ(gespeichert().breite, 76);
    EXPECT_EQ(text("typ-breite"), "7.6");
    // Beyond 100 m, zero and text are refused: the stored value shows again.
    for (const char* falsch : {"10000.1", "0", "abc", ""}) {
        SCOPED_TRACE(falsch);
        tippe("typ-hoehe", falsch);
        taste(Qt::Key_Return);
        EXPECT_EQ(gespeichert().hoehe, 1000);
        EXPECT_EQ(text("typ-hoehe"), "100");
    }
    // Committing an unchanged field changes nothing, so the document stays unchanged.
    stand_->setzeGeaendert(false);
    tippe("typ-hoehe", "100");
    taste(Qt::Key_Return);
    EXPECT_FALSE(stand_->geaendert());

    // Count: 1 to 10 000.
    tippe("typ-anzahl", "0");
    taste(Qt::Key_Return);
    EXPECT_EQ(text("typ-anzahl"), "4");
    tippe("typ-anzahl", "10001");
    taste(Qt::Key_Return);
    EXPECT_EQ(text("typ-anzahl"), "4");
    tippe("typ-anzahl", "10000");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().anzahl, 10000);

    // Weight: not negative, not blank, at most 1e9 kg; 0 is a weight.
    for (const char* falsch : {"-1", "", "schwer", "2e9"}) {
        SCOPED_TRACE(falsch);
        tippe("typ-gewicht", falsch);
        taste(Qt::Key_Return);
        EXPECT_EQ(gespeichert().gewicht, 25);
        EXPECT_EQ(text("typ-gewicht"), "25");
    }
    tippe("typ-gewicht", "2,5");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().gewicht, 2.5);
    tippe("typ-gewicht", "0");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().gewicht, 0);

    // Maximum load: 0 is a limit, a blank field removes it, a negative value is refused.
    tippe("typ-auflast", "0");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().maxAuflast, 0.0);
    tippe("typ-auflast", "");
    item("typ-name")->forceActiveFocus();
    EXPECT_EQ(gespeichert().maxAuflast, std::nullopt);
    EXPECT_EQ(text("typ-auflast"), "");
    EXPECT_EQ(item("typ-auflast")->property("placeholderText").toString(), "unbegrenzt");
    tippe("typ-auflast", "-5");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().maxAuflast, std::nullopt);
    EXPECT_EQ(text("typ-auflast"), "");

    // Toggles and rotation.
    klicke("typ-stapelbar");
    EXPECT_FALSE(gespeichert().stapelbar);
    klicke("typ-palettieren");
    EXPECT_TRUE(gespeichert().palettieren);
    item("typ-drehung")->forceActiveFocus();
    taste(Qt::Key_Up);
    EXPECT_EQ(gespeichert().drehung, TovaroKern::Drehung::hochachse);
    taste(Qt::Key_Up);
    EXPECT_EQ(gespeichert().drehung, TovaroKern::Drehung::keine);

    // The stop stepper: within 1 … 9, and a stop of 15 from a document shows as it is.
    klicke("typ-abladestelle-plus");
    EXPECT_EQ(gespeichert().abladestelle, 2);
    auto weit = gespeichert();
    weit.abladestelle = 15;
    stand_->typAendern(weit);
    EXPECT_EQ(text("typ-abladestelle-text"), "Abladestelle 15");
    klicke("typ-abladestelle-minus");
    EXPECT_EQ(gespeichert().abladestelle, 9);
    EXPECT_FALSE(item("typ-abladestelle-plus")->isEnabled());

    // "Löschen": the type goes at once, with the editor and the selection.
    klicke("typ-loeschen");
    EXPECT_TRUE(stand_->projekt().typen.empty());
    EXPECT_FALSE(stand_->gewaehlterTyp().has_value());
    QTest::qWait(0);
    EXPECT_EQ(finde("typ-editor"), nullptr);
}

// Every keystroke in the name field is an edit; the echo of the stored name neither moves the cursor nor
// loses a character, and the editor stays the one being typed into.
TEST_F(PaketlisteQml, nameFeldBehaeltJedesZeichen) {
    eineKiste();
    // Guarded: a rebuilt editor would destroy the field being typed into.
    const QPointer<QQuickItem> editor = item("typ-editor");
    const QPointer<QQuickItem> feld = item("typ-name");
    feld->forceActiveFocus();
    QMetaObject::invokeMethod(feld, "selectAll");
    const QString name = QStringLiteral("Kühlbox groß 120 l, blau Nr. 7");
    ASSERT_EQ(name.size(), 30);
    for (qsizetype i = 0; i < name.size(); ++i) {
        QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QString(name[i]), Qt::NoModifier);
        ASSERT_TRUE(feld && editor) << "rebuilt after " << i + 1 << " characters";
        ASSERT_EQ(QString::fromStdString(gespeichert().name), name.left(i + 1));
        ASSERT_EQ(feld->property("text").toString(), name.left(i + 1));
        ASSERT_EQ(feld->property("cursorPosition").toInt(), i + 1);
    }
    // Typing in the middle keeps the cursor where it is.
    for (int i = 0; i < 10; ++i)
        taste(Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QStringLiteral("X"), Qt::NoModifier);
    EXPECT_EQ(feld->property("cursorPosition").toInt(), 21);
    EXPECT_EQ(QString::fromStdString(gespeichert().name), name.left(20) + 'X' + name.mid(20));
    ASSERT_TRUE(feld && editor);
    EXPECT_EQ(item("typ-editor"), editor.data());
    EXPECT_TRUE(feld->hasActiveFocus());
    EXPECT_TRUE(stand_->geaendert());
}

// A name of megabytes, as a CSV cell with a quote left open gives it: the list row and the editor's name
// field show one line of it, the field read only, and the project keeps it whole while other fields of the
// type are edited or the name field is focused and left.
TEST_F(PaketlisteQml, langerNameAufEinerZeileUndImProjektGanz) {
    using TovaroApp::Zeilentext::zeichenJeZeile;
    const std::string lang = "Kiste " + std::string(5'000'000, 'y');
    auto typ = kiste(lang, 4);
    stand_->typHinzufuegen(typ);
    stand_->setzeGewaehlterTyp(typ.id);
    QTest::qWait(50);
    const QString zeile = QStringLiteral("Kiste ") + QString(zeichenJeZeile - 7, u'y') + u'…';

    // The row lays out no text longer than a line, its name the line form.
    std::vector<QQuickItem*> offen{item("typ-0")};
    QStringList texte;
    while (!offen.empty()) {
        QQuickItem* i = offen.back();
        offen.pop_back();
        for (QQuickItem* kind : i->childItems())
            offen.push_back(kind);
        if (const QVariant t = i->property("text"); t.isValid())
            texte.append(t.toString());
    }
    EXPECT_TRUE(texte.contains(zeile));
    for (const QString& t : texte)
        EXPECT_LE(t.size(), zeichenJeZeile) << t.left(20).toStdString();
    EXPECT_EQ(text("typ-name"), zeile);
    EXPECT_TRUE(item("typ-name")->property("readOnly").toBool());
    EXPECT_TRUE(item("typ-name-ersetzen")->isVisible());
    bild("paketliste-langer-name");

    // Another field edited, and the name field focused, typed into and left: the name stays whole.
    tippe("typ-gewicht", "30");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().gewicht, 30);
    item("typ-name")->forceActiveFocus();
    taste(Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QStringLiteral("z"), Qt::NoModifier);
    taste(Qt::Key_Backspace);
    tippe("typ-anzahl", "5");
    taste(Qt::Key_Return);
    EXPECT_EQ(gespeichert().anzahl, 5);
    EXPECT_EQ(gespeichert().name, lang);
    EXPECT_EQ(text("typ-name"), zeile);
}

// A name made longer than a field lays out while it is typed (here pasted) stays whole and editable in the
// field until the field is left; then it shows as a line, read only. The entry form takes a name of any
// length too (beyond the 32767 characters a text field of Qt takes by default).
TEST_F(PaketlisteQml, nameFeldWechseltNichtBeimTippen) {
    const QString viel(40'000, u'p');
    QGuiApplication::clipboard()->setText(viel);
    item("eingabe-name")->forceActiveFocus();
    QTest::keyClick(fenster_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("eingabe-name").size(), viel.size());

    eineKiste();
    QQuickItem* feld = item("typ-name");
    feld->forceActiveFocus();
    taste(Qt::Key_End);
    QTest::keyClick(fenster_, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QStringLiteral("z"), Qt::NoModifier);
    const QString ganz = QStringLiteral("Kiste") + viel + u'z';
    EXPECT_TRUE(QString::fromStdString(gespeichert().name) == ganz) << gespeichert().name.size();
    EXPECT_TRUE(text("typ-name") == ganz) << text("typ-name").size();
    EXPECT_FALSE(feld->property("readOnly").toBool());
    EXPECT_TRUE(feld->hasActiveFocus());

    item("typ-gewicht")->forceActiveFocus();
    EXPECT_TRUE(feld->property("readOnly").toBool());
    EXPECT_EQ(text("typ-name"), TovaroApp::Zeilentext::alsZeile(ganz));
    EXPECT_TRUE(QString::fromStdString(gespeichert().name) == ganz);
}

// The read-only field of a name too long to edit says why a key that would change its text does not: a
// character typed, deleted, cut or pasted. Tab, Return, Escape, a cursor key, selecting and copying change
// no text and show no hint; the name stays as it is.
TEST_F(PaketlisteQml, hinweisNurBeiTastenDieDenTextAendern) {
    const std::string lang(20'000, 'y');
    auto typ = kiste(lang, 1);
    stand_->typHinzufuegen(typ);
    stand_->setzeGewaehlterTyp(typ.id);
    stand_->setzeGeaendert(false);
    QTest::qWait(50);
    QQuickItem* feld = item("typ-name");
    ASSERT_TRUE(feld->property("readOnly").toBool());
    // The field's tooltip, as the field's own QML reads it.
    const auto tooltip = [&](const char* code) {
        QQmlExpression ausdruck(qmlContext(feld), feld, QString::fromLatin1(code));
        const QVariant wert = ausdruck.evaluate();
        EXPECT_FALSE(ausdruck.hasError()) << ausdruck.error().toString().toStdString();
        return wert;
    };
    struct Fall {
        const char* name;
        Qt::Key taste;
        const char* text; // as X11 gives it
        Qt::KeyboardModifiers mit;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"a", Qt::Key_A, "a", Qt::NoModifier, true},
        {"Shift+A", Qt::Key_A, "A", Qt::ShiftModifier, true},
        {"Leertaste", Qt::Key_Space, " ", Qt::NoModifier, true},
        {"€ (AltGr+E)", Qt::Key_unknown, "€", Qt::NoModifier, true},
        {"Rücktaste", Qt::Key_Backspace, "\b", Qt::NoModifier, true},
        {"Entf", Qt::Key_Delete, "\x7f", Qt::NoModifier, true},
        {"Ctrl+V", Qt::Key_V, "\x16", Qt::ControlModifier, true},
        {"Ctrl+X", Qt::Key_X, "\x18", Qt::ControlModifier, true},
        {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier, false},
        {"Return", Qt::Key_Return, "\r", Qt::NoModifier, false},
        {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, false},
        {"Ctrl+C", Qt::Key_C, "\x03", Qt::ControlModifier, false},
        {"Ctrl+A", Qt::Key_A, "\x01", Qt::ControlModifier, false},
        {"Pfeil links", Qt::Key_Left, "", Qt::NoModifier, false},
        {"Ende", Qt::Key_End, "", Qt::NoModifier, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tooltip("ToolTip.hide()");
        feld->forceActiveFocus();
        ASSERT_FALSE(tooltip("ToolTip.visible").toBool());
        QTest::sendKeyEvent(QTest::Click, fenster_, f.taste, QString::fromUtf8(f.text), f.mit);
        EXPECT_EQ(tooltip("ToolTip.visible").toBool(), f.hinweis);
        EXPECT_TRUE(feld->property("readOnly").toBool());
    }
    EXPECT_TRUE(gespeichert().name == lang);
    EXPECT_FALSE(stand_->geaendert());
}

TEST_F(PaketlisteQml, beispielMitFuenfTypen) {
    stand_->beispielLaden();
    stand_->setzeGewaehlterTyp(std::nullopt);
    QTest::qWait(50);
    EXPECT_EQ(text("ladeliste-anzahl"), "5 · 119");
    EXPECT_NE(item("typ-4"), nullptr);
    EXPECT_EQ(finde("typ-editor"), nullptr);
    bild("paketliste-beispiel");
}

// A length typed under one unit and left by picking another unit is read in the unit it was typed under, in
// the type, vehicle and pallet editors alike; the field then shows the stored length in the new unit. (Read
// in the new unit, the 150 typed as centimetres would become 150 mm.)
TEST_F(PaketlisteQml, einheitWechselLiestGetipptesInDerAltenEinheit) {
    auto typ = kiste("Karton", 4, 400);
    typ.palettieren = true; // shows the pallet editor
    stand_->typHinzufuegen(typ);
    stand_->setzeGewaehlterTyp(typ.id);
    QTest::qWait(50);
    struct Fall {
        const char* feld;
        std::function<std::int64_t()> gespeichert;
    };
    const Fall faelle[] = {
        {"typ-laenge", [&] { return gespeichert().laenge; }},
        {"fahrzeug-laenge", [&] { return stand_->projekt().fahrzeuge.front().laenge; }},
        {"palette-laenge", [&] { return stand_->projekt().palette ? stand_->projekt().palette->laenge : 0; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        stand_->setzeEinheit(TovaroApp::Masseinheit::cm);
        tippe(QString::fromLatin1(f.feld), QStringLiteral("150"));
        klicke(QStringLiteral("einheit-1"));
        EXPECT_EQ(stand_->einheit(), TovaroApp::Masseinheit::mm);
        EXPECT_EQ(f.gespeichert(), 1500);
        EXPECT_EQ(text(QString::fromLatin1(f.feld)), "1500");
        EXPECT_FALSE(item(QString::fromLatin1(f.feld))->hasActiveFocus());
    }
    bild("paketliste-einheit-gewechselt");
}

// The selected row keeps its colour swatch visible, even in the highlight's own colour: a tile of the
// highlighted text's colour lies around it. No number field cuts its placeholder short.
TEST_F(PaketlisteQml, farbeDerGewaehltenZeileUndPlatzhalter) {
    const QColor hervorhebung = fenster_->property("palette").value<QObject*>()->property("highlight").value<QColor>();
    const QColor hervorgehobenerText =
        fenster_->property("palette").value<QObject*>()->property("highlightedText").value<QColor>();
    auto typ = kiste("Blau", 1);
    typ.farbe = hervorhebung.name().toStdString();
    stand_->typHinzufuegen(typ);
    stand_->setzeGewaehlterTyp(typ.id);
    QTest::qWait(50);
    const QImage bild = fenster_->grabWindow();
    this->bild("paketliste-farbe-gewaehlt");
    // The swatch is the first item of the row's content.
    QQuickItem* zeile = item(QStringLiteral("typ-0"));
    ASSERT_NE(zeile, nullptr);
    auto* inhalt = zeile->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(inhalt && !inhalt->childItems().isEmpty());
    QQuickItem* feld = inhalt->childItems().constFirst();
    const QPointF mitte = feld->mapToScene(QPointF(feld->width() / 2, feld->height() / 2));
    const auto pixel = [&](double dx, double dy) {
        return QColor(bild.pixel(QPointF(mitte.x() + dx, mitte.y() + dy).toPoint()));
    };
    const auto nahe = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    EXPECT_TRUE(nahe(pixel(0, 0), hervorhebung)) << pixel(0, 0).name().toStdString();
    // Just outside the 14-pixel swatch, on all four sides: the tile, not the highlight.
    for (const auto& [dx, dy] : {std::pair{-8.5, 0.0}, {8.5, 0.0}, {0.0, -8.5}, {0.0, 8.5}}) {
        SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
        EXPECT_TRUE(nahe(pixel(dx, dy), hervorgehobenerText)) << pixel(dx, dy).name().toStdString();
    }

    // Every visible text field shows its placeholder whole.
    std::vector<QQuickItem*> offen{fenster_->contentItem()};
    int geprueft = 0;
    while (!offen.empty()) {
        QQuickItem* i = offen.back();
        offen.pop_back();
        const auto kinder = i->childItems();
        offen.insert(offen.end(), kinder.begin(), kinder.end());
        const QString platzhalter = i->property("placeholderText").toString();
        if (!i->isVisible() || platzhalter.isEmpty())
            continue;
        const double noetig = QFontMetricsF(i->property("font").value<QFont>()).horizontalAdvance(platzhalter) +
                              i->property("leftPadding").toDouble() + i->property("rightPadding").toDouble();
        EXPECT_LE(noetig, i->width() + 0.5) << i->objectName().toStdString() << " " << platzhalter.toStdString();
        ++geprueft;
    }
    EXPECT_GE(geprueft, 10);
}
