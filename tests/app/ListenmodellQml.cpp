// The editors' pattern in a window: a text field bound to a row of the types model commits the whole type on
// every keystroke. The model's echo must change only that row, so the field keeps its focus, its cursor and
// the typed text; deleting another row must leave it in place too.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "QmlErzeugen.hpp"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

constexpr char fensterQml[] = R"(
import QtQuick
import QtQuick.Controls
import Tovaro

Window {
    property Arbeitsstand stand
    width: 400; height: 300; visible: true
    ListView {
        anchors.fill: parent
        model: stand.typen
        delegate: TextField {
            required property int index
            required property string id
            required property string name
            objectName: "name-" + id
            width: 300
            text: name
            onTextEdited: {
                const t = stand.typen.typ(index)
                t.name = text
                stand.typAendern(t)
            }
        }
    }
}
)";

class ListenmodellQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        for (const char* name : {"A", "B", "C"})
            stand_->typHinzufuegen(kiste(name, 2));
        engine_ = qmlEngine();
        fenster_.reset(qobject_cast<QQuickWindow*>(qmlErzeugen(*engine_, fensterQml, stand_.get())));
        ASSERT_NE(fenster_, nullptr);
        ASSERT_TRUE(aktiviere(fenster_.get()));
    }

    QQuickItem* feld(std::size_t typ) const {
        const QString id = QString::fromStdString(stand_->projekt().typen[typ].id.text());
        return qmlFinde(fenster_->contentItem(), QStringLiteral("name-") + id);
    }

    std::unique_ptr<TovaroApp::Arbeitsstand> stand_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> fenster_;
};

} // namespace

TEST_F(ListenmodellQml, tippenBehaeltFokusUndCursor) {
    QPointer<QQuickItem> b = feld(1);
    ASSERT_NE(b, nullptr);
    b->forceActiveFocus();
    QMetaObject::invokeMethod(b, "selectAll");
    QMetaObject::invokeMethod(b, "deselect");
    b->setProperty("cursorPosition", 1);

    // A stored result that every keystroke discards, as the edit entry does with any edit.
    auto p = stand_->projekt();
    p.ergebnis = ergebnisMit({0});
    stand_->setzeProjekt(p);

    QString erwartet = QStringLiteral("B");
    for (const char c : std::string("ox 12")) {
        QTest::keyClick(fenster_.get(), c);
        erwartet += QChar::fromLatin1(c);
        ASSERT_EQ(b, feld(1)) << "the delegate was rebuilt after " << c;
        EXPECT_TRUE(b->hasActiveFocus());
        EXPECT_EQ(b->property("cursorPosition").toInt(), erwartet.size());
        EXPECT_EQ(b->property("text").toString(), erwartet);
        EXPECT_EQ(QString::fromStdString(stand_->projekt().typen[1].name), erwartet);
    }
    EXPECT_FALSE(stand_->projekt().ergebnis);

    // Deleting the row above moves the field up; it stays the same item with its focus and cursor.
    QPointer<QQuickItem> c = feld(2);
    stand_->typLoeschen(stand_->projekt().typen[0].id);
    ASSERT_EQ(stand_->projekt().typen.size(), 2u);
    EXPECT_EQ(b, feld(0));
    EXPECT_EQ(c, feld(1));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hasActiveFocus());
    EXPECT_EQ(b->property("cursorPosition").toInt(), erwartet.size());

    // Typing goes on into the same type, now at row 0.
    QTest::keyClick(fenster_.get(), Qt::Key_Backspace);
    QTest::keyClick(fenster_.get(), 'x');
    erwartet.chop(1);
    erwartet += u'x';
    EXPECT_EQ(b->property("text").toString(), erwartet);
    EXPECT_EQ(QString::fromStdString(stand_->projekt().typen[0].name), erwartet);
    EXPECT_EQ(stand_->projekt().typen[1].name, "C");
}
