/*
 * Connects the program to Qt's desktop side: settings made at the start, the loading of the main
 * window, the documents on the command line, and the dialogs and window operations the workspace
 * asks for. The dialogs block until the user answers, and a cancelled one comes back as an absent
 * path or as `abbrechen`. A quit is not carried out here but handed to the delegate, whose guard
 * decides.
 */
#include "TovaroApp/Schale/TovaroApp.hpp"

#include "TovaroApp/Ansichten/Ladeplan/Ladeplan.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanBild.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace TovaroApp {

QUrl hauptfensterAdresse() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Tovaro/Main.qml"));
}

void setzeOberflaechenformat() {
    // The default format applies only to surfaces created afterwards, so this has to run before
    // the window exists.
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
}

void behalteFreienSpeicher() {
#if defined(__GLIBC__)
    // glibc returns free memory at the top of the heap to the system once it exceeds this
    // threshold, here 64 MiB. Below that it stays with the process for reuse. Setting the value
    // also switches off glibc's own adjustment of its thresholds.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

bool ladeHauptfenster(QQmlApplicationEngine& engine, QObject* stand, Anwendungsdelegat* schale,
                      const QString& erscheinung) {
    // Lets other QML code say "import Tovaro"; Qt 6.4 does not search this prefix by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Has to precede load(): the root object receives these values while it is being created, so
    // its bindings find them set from the start.
    engine.setInitialProperties({{QStringLiteral("stand"), QVariant::fromValue(stand)},
                                 {QStringLiteral("schale"), QVariant::fromValue<QObject*>(schale)},
                                 {QStringLiteral("erscheinung"), erscheinung}});
    engine.load(hauptfensterAdresse());
    // load() itself reports nothing; a failure shows as a missing root object. Callers may take
    // the first root object only after true.
    return !engine.rootObjects().isEmpty();
}

QStringList uebergebeneDokumente(const QStringList& argumente) {
    QStringList dateien;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        const QUrl url(argument);
        const QString pfad = url.isLocalFile() ? url.toLocalFile() : argument;
        dateien.append(QFileInfo(pfad).absoluteFilePath());
    }
    return dateien;
}

namespace {

// The panels' file filter: the kind of file the first pattern stands for, then the patterns.
QString filter(const QStringList& muster) {
    // value(0) gives an empty string for an empty list, which then falls to the last label. The
    // list "*.csv" yields "Tabellen (*.csv)".
    const QString erstes = muster.value(0);
    const QString art =
        erstes == QStringLiteral("*.pdf")   ? QCoreApplication::translate("Fensterseite", "PDF-Dokumente")
        : erstes == QStringLiteral("*.csv") ? QCoreApplication::translate("Fensterseite", "Tabellen")
                                            : QCoreApplication::translate("Fensterseite", "Tovaro-Ladungen");
    return art + QStringLiteral(" (") + muster.join(u' ') + u')';
}

} // namespace

std::optional<QString> Fensterseite::oeffnenPanel(const QStringList& muster) {
    const QString datei = QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter(muster));
    return datei.isEmpty() ? std::nullopt : std::optional(datei);
}

std::optional<QString> Fensterseite::sichernPanel(const QString& vorschlag, const QStringList& muster) {
    const QString datei = QFileDialog::getSaveFileName(nullptr, QString(), vorschlag, filter(muster));
    return datei.isEmpty() ? std::nullopt : std::optional(datei);
}

Oberflaeche::Antwort Fensterseite::sichernFrage() {
    QMessageBox frage;
    frage.setIcon(QMessageBox::Warning);
    frage.setText(QCoreApplication::translate("Arbeitsstand", "Änderungen sichern?"));
    frage.setInformativeText(
        QCoreApplication::translate("Arbeitsstand", "Die Ladung hat ungesicherte Änderungen."));
    auto* sichern =
        frage.addButton(QCoreApplication::translate("Arbeitsstand", "Sichern"), QMessageBox::AcceptRole);
    auto* abbrechen =
        frage.addButton(QCoreApplication::translate("Arbeitsstand", "Abbrechen"), QMessageBox::RejectRole);
    auto* nichtSichern = frage.addButton(QCoreApplication::translate("Arbeitsstand", "Nicht sichern"),
                                         QMessageBox::DestructiveRole);
    frage.setDefaultButton(sichern);
    // Escape and closing the box count as this button, and the final return covers whatever is
    // neither of the other two, so unsaved changes are given up only on an explicit click.
    frage.setEscapeButton(abbrechen);
    frage.exec();
    if (frage.clickedButton() == sichern)
        return Antwort::sichern;
    if (frage.clickedButton() == nichtSichern)
        return Antwort::nichtSichern;
    return Antwort::abbrechen;
}

void Fensterseite::ladeplanExportieren(Arbeitsstand& stand, const std::optional<QString>& nach) {
    Ladeplan::Schreibtisch schreibtisch;
    schreibtisch.bilder = Ladeplan::bildquelle;
    schreibtisch.oeffnen = [](const QString& datei) {
        // fromLocalFile() encodes characters such as "#", which would otherwise start a fragment
        // and cut the path short.
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
    };
    Ladeplan::exportieren(stand, nach, schreibtisch);
}

void Fensterseite::beenden() {
    schale_.beenden();
}

void Fensterseite::bildschirmFuellen() {
    if (!fenster_ || !fenster_->isVisible() || !fenster_->screen())
        return;
    // The available geometry leaves out the desktop's panels. setGeometry() places the window's
    // content, and a frame drawn by the window manager comes on top of it.
    fenster_->setGeometry(fenster_->screen()->availableGeometry());
}

bool fensterbildSichern(QQuickWindow& fenster, const QString& ordner) {
    // The suffix selects the PNG format. The result is false when the grab gives no picture or the
    // file cannot be written.
    return fenster.grabWindow().save(QDir(ordner).filePath(QStringLiteral("fenster.png")));
}

} // namespace TovaroApp
