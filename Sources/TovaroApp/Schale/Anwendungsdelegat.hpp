#pragma once

// The shell's answers to the system: whether the application may quit now (the quit guard with the save
// question), which of the documents handed over is opened, and the commands of the window that are not one
// call of a workspace operation (quit, stop, the PDF export, the update command).
//
// It knows the workspace only from the moment the main window's content is shown; until then a quit request
// is granted at once and handed-over documents are ignored. The reference is weak: the workspace may go
// first.
//
// While the workspace takes the rows of a CSV import over, they belong to the open document: a quit and a
// handed-over document wait for the take-over to end and are then carried out as if they came now, through
// the save question that guards the rows. A quit waits for rows that land or a take-over the user stops; a
// take-over refused with a message drops it, so the message is read before anything quits. A document opens
// however the take-over ended.
//
// The end of the desktop session is no quit the user asked for and is answered apart. The session manager
// first asks every application whether the session may end (`commitDataRequest`); once all agreed it tells
// them to die, which Qt's X11 session management passes on as a `QEvent::Quit` to the application. A logout
// that one application refuses, or that the user or another program cancels, ends with "shutdown cancelled",
// which Qt keeps to itself. So the yes to a session end is kept for that quit event only: the delegate
// watches the application's events and ends the application on it at once. (Qt 6.4's QApplication closes only
// widget windows on it and then quits, so the window is not asked; where Qt closes every window first, as
// QGuiApplication does, the window's close would ask once more.) The window's close, "Beenden" and the
// demonstration never use the kept yes: after a cancelled logout they ask as before, and a take-over that
// runs is waited for; such a quit drops the kept yes, and the next session end replaces it. A session end
// never waits for a take-over: it is cancelled without a question, and nothing is left to quit once the rows
// have landed.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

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
    // changes, or in test mode: true without a question. While a CSV take-over runs: false, and the quit
    // waits for it (see above). Otherwise the workspace's save question decides (false cancels the quit).
    // Once granted, later requests of the same quit are granted without asking again.
    Q_INVOKABLE bool darfBeenden();

    // A quit request of any source (the "Beenden" command, the demonstration, the window side): asks the
    // guard and emits `beendenGenehmigt` when it agrees.
    Q_INVOKABLE void beenden();

    // The end of the desktop session asks whether it may go on (see above): true lets it, false cancels it.
    // Without leave to ask (`fragenErlaubt`), or without a workspace yet: true, nothing asked, nothing kept.
    // While a CSV take-over runs: false without a question, and nothing waits. Unchanged or in test mode:
    // true. Otherwise the save question decides. A yes is kept for this session end's quit event only.
    bool darfSitzungEnden(bool fragenErlaubt);

    // Watches the application object (installed as its event filter): the quit event that a session end with
    // a kept yes sends is granted, emits `beendenGenehmigt` and goes no further. Any other event, and a quit
    // event without such a yes, goes on as Qt handles it.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

    // Documents handed over by the system: only the first is opened, after the save question, through the
    // workspace's own open operation with its checks and messages. Nothing happens with an empty list,
    // without a workspace yet, or when the question is cancelled. While a CSV take-over runs, the first waits
    // for it (a later hand-over takes its place).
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
    // The guard's answer once nothing is being taken over: yes without asking for an unchanged document or in
    // test mode, else the save question's.
    bool nichtsGehtVerloren();

    // What waited for a CSV take-over that has ended: the quit first, then, unless it was granted, the
    // document.
    void nachDerUebernahme();

    QPointer<Arbeitsstand> stand_;
    // The user's quit was granted; its later requests are too.
    bool beendenGewaehrt_ = false;
    bool beendenWartet_ = false;
    // The last session end got a yes; only its quit event uses it.
    bool sitzungsendeGewaehrt_ = false;
    std::optional<QString> dokumentWartet_;
};

} // namespace TovaroApp
