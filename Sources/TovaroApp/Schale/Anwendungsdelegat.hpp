#pragma once

// The shell's answers to the system: whether the application may quit now (the quit guard with the save
// question), which of the documents handed over is opened, and the commands of the window that are not one
// call of a workspace operation (quit, stop, the PDF export, the update command).
//
// It knows the workspace only from the moment the main window's content is shown; until then a quit request
// is granted at once and handed-over documents are ignored. The reference is weak: the workspace may go
// first. The workspace is reached through its meta-object, as QML reaches it: the properties "geaendert",
// "testAktiv" and "meldung", the invokable operations "fragenUndSichern()" and "oeffnen(path)". An operation
// the workspace does not offer counts as missing, and the command that needs it does nothing (see each
// member).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class Arbeitsstand;

class Anwendungsdelegat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Die Anwendung legt die Schale an; das Hauptfenster erhält sie als schale.")
    Q_PROPERTY(QString aktualisierungsTitel READ aktualisierungsTitel CONSTANT)

  public:
    explicit Anwendungsdelegat(QObject* eltern = nullptr);

    // The main window's content is shown: from now on the delegate knows the workspace. Only the first call
    // counts; the reference then stays set.
    void inhaltGezeigt(Arbeitsstand* stand);
    bool kenntArbeitsstand() const { return !stand_.isNull(); }

    // The quit guard: true when the application may quit now. Without a workspace yet, with no unsaved
    // changes, or in test mode: true without a question. Otherwise the workspace's save question decides
    // (false cancels the quit).
    // Once granted, later requests of the same quit are granted without asking again.
    Q_INVOKABLE bool darfBeenden();

    // A quit request of any source (the "Beenden" command, the demonstration, the window side): asks the
    // guard and emits `beendenGenehmigt` when it agrees.
    Q_INVOKABLE void beenden();

    // Documents handed over by the system: only the first is opened, after the save question, through the
    // workspace's own open operation with its checks and messages. Nothing happens with an empty list,
    // without a workspace yet, or when the question is cancelled.
    void dokumenteOeffnen(const QStringList& dateien);

    // The command "Ladeplan als PDF …": the export through the workspace's window side, with no target.
    // Nothing without a workspace or window side yet.
    Q_INVOKABLE void ladeplanExportieren();

    // The update command: creates the updater if needed and shows its answer as the workspace's message.
    QString aktualisierungsTitel() const;
    Q_INVOKABLE void nachUpdatesSuchen();

  signals:
    // The guard agreed: the shell now ends the application.
    void beendenGenehmigt();

  private:
    QPointer<Arbeitsstand> stand_;
    bool beendenGewaehrt_ = false;
};

} // namespace TovaroApp
