/*
 * Holds the stored text and the typed copy apart and reconciles them on focus changes and commits.
 * Return, loss of focus and `abschliessen` all end in `festschreiben`, which asks the commit
 * function and restores the stored text on refusal.
 */
#include "TovaroApp/Ansichten/Gemeinsam/Felder.hpp"

namespace TovaroApp {

ZahlFeldLogik::ZahlFeldLogik(QObject* eltern) : QObject(eltern) {}

void ZahlFeldLogik::setzeText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit textGeaendert();
    if (!fokus_)
        setzeEingabe(text_);
}

void ZahlFeldLogik::setzeEingabe(const QString& eingabe) {
    if (eingabe == eingabe_)
        return;
    eingabe_ = eingabe;
    emit eingabeGeaendert();
}

void ZahlFeldLogik::setzeFokus(bool fokus) {
    if (fokus == fokus_)
        return;
    // Set before committing, so a stored value the commit function changes through `setzeText`
    // shows at once.
    fokus_ = fokus;
    emit fokusGeaendert();
    // Losing focus commits, also when nothing was typed.
    if (!fokus_ && !ohneFestschreiben_)
        festschreiben();
}

void ZahlFeldLogik::setzeUebernehmen(const QJSValue& funktion) {
    uebernehmenJs_ = funktion;
    emit uebernehmenGeaendert();
}

void ZahlFeldLogik::setzeUebernehmen(Uebernehmen funktion) {
    uebernehmenCpp_ = std::move(funktion);
}

void ZahlFeldLogik::eingabetaste() {
    festschreiben();
}

void ZahlFeldLogik::verwerfen() {
    if (!fokus_)
        return;
    setzeEingabe(text_);
    loslassen();
}

void ZahlFeldLogik::abschliessen() {
    if (!fokus_)
        return;
    festschreiben();
    loslassen();
}

void ZahlFeldLogik::loslassen() {
    // The view must drop the focus while the signal is being delivered: the flag holds only that
    // long, and a later loss would commit again.
    ohneFestschreiben_ = true;
    emit fokusAbgeben();
    ohneFestschreiben_ = false;
}

void ZahlFeldLogik::festschreiben() {
    bool angenommen = false;
    if (uebernehmenCpp_) {
        angenommen = uebernehmenCpp_(eingabe_);
    } else if (uebernehmenJs_.isCallable()) {
        const QJSValue antwort = uebernehmenJs_.call({QJSValue(eingabe_)});
        // A script error counts as a refusal, and so does having no commit function at all.
        angenommen = !antwort.isError() && antwort.toBool();
    }
    // A rejected text gives way to the stored value; an accepted one stays until
    // the stored value changes.
    if (!angenommen)
        setzeEingabe(text_);
}

} // namespace TovaroApp
