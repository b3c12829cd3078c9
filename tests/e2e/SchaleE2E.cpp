#include "GesamtE2EHilfe.hpp"

// The shell in the window: the message alert and the menus answer the keyboard as a desktop's do and leave
// the next click to the window.

namespace {

class SchaleE2E : public GesamtE2E {
  protected:
    // The title of a menu in the menu bar, found by the menu's identifier.
    QQuickItem* menuetitel(const char* kennung) const {
        auto* leiste = fenster()->property("menuBar").value<QQuickItem*>();
        if (!leiste)
            return nullptr;
        const int anzahl = leiste->property("count").toInt();
        for (int i = 0; i < anzahl; ++i) {
            QQuickItem* titel = nullptr;
            QMetaObject::invokeMethod(leiste, "itemAt", Q_RETURN_ARG(QQuickItem*, titel), Q_ARG(int, i));
            const auto* menue = titel ? titel->property("menu").value<QObject*>() : nullptr;
            if (menue && menue->objectName() == QLatin1String(kennung))
                return titel;
        }
        return nullptr;
    }
    // A click as a pointer gives it: moved onto the control first, so it is hovered, then pressed there.
    void zeigeUndKlicke(QQuickItem& ziel) {
        const QPoint mitte = ziel.mapToScene(QPointF(ziel.width() / 2, ziel.height() / 2)).toPoint();
        QTest::mouseMove(fenster(), mitte);
        QTest::qWait(20);
        QTest::mouseClick(fenster(), Qt::LeftButton, Qt::NoModifier, mitte);
    }
    bool offen(const char* kennung) const {
        QObject* popup = befehl(kennung);
        return popup && popup->property("opened").toBool();
    }
};

} // namespace

// Return and Enter answer the message alert with its "OK", and the click that follows reaches the window:
// before, Return left the alert open, and the next click only closed it.
TEST_F(SchaleE2E, eineMitReturnGeschlosseneMeldungLaesstDenNaechstenKlickDurch) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());

    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier}};
    const char* einheiten[] = {"einheit-1", "einheit-2"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Ctrl+O opens the test folder's document, which is not there: the alert says so.
        taste(Qt::Key_O);
        ASSERT_TRUE(stand().meldung().has_value());
        ASSERT_TRUE(warte([&] { return offen("meldung"); }, 5000));
        bild("meldung");
        taste(tasten[i].first, tasten[i].second);
        EXPECT_FALSE(stand().meldung().has_value());
        EXPECT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }, 5000));

        klicke(einheiten[i]);
        EXPECT_EQ(stand().einheit(), i == 0 ? TovaroApp::Masseinheit::mm : TovaroApp::Masseinheit::in);
    }
}

// A menu of the menu bar closed with Escape while the pointer rests on its title: the next click on a
// title opens that menu. Before, the bar stayed in its open-menus mode, so the pointer's way to the next
// title opened that menu and the click closed it again, or a click on the same title did nothing.
TEST_F(SchaleE2E, einMitEscapeGeschlossenesMenueLaesstDenNaechstenKlickDurch) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem* datei = menuetitel("menue-datei");
    QQuickItem* ladung = menuetitel("menue-ladung");
    ASSERT_NE(datei, nullptr);
    ASSERT_NE(ladung, nullptr);

    const std::pair<QQuickItem*, const char*> schritte[] = {
        {datei, "menue-datei"}, {ladung, "menue-ladung"}, {ladung, "menue-ladung"}, {datei, "menue-datei"}};
    for (const auto& [titel, kennung] : schritte) {
        SCOPED_TRACE(kennung);
        zeigeUndKlicke(*titel);
        ASSERT_TRUE(warte([&] { return offen(kennung); }, 5000));
        taste(Qt::Key_Escape, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return !offen(kennung); }, 5000));
    }
    bild("nach-escape");

    // The window's own controls take the click too.
    zeigeUndKlicke(*element("einheit-1"));
    EXPECT_EQ(stand().einheit(), TovaroApp::Masseinheit::mm);
}
