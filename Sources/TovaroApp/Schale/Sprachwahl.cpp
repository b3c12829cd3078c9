#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace TovaroApp {

namespace {

// The table `name`_<language>.qm from `ordner`, installed; null when there is none.
std::unique_ptr<QTranslator> installiere(const QLocale& locale, const QString& name, const QString& ordner) {
    auto tabelle = std::make_unique<QTranslator>();
    if (!tabelle->load(locale, name, QStringLiteral("_"), ordner) ||
        !QCoreApplication::installTranslator(tabelle.get()))
        return nullptr;
    return tabelle;
}

} // namespace

Sprachwahl::Sprachwahl(const QString& sprache, const QString& ordner) {
    if (!sprache.isEmpty()) {
        const QLocale locale(sprache);
        QLocale::setDefault(locale);
        gesetzt_ = true;
        eigene_ = installiere(locale, QStringLiteral("tovaro"), ordner);
    } else {
        // German needs no table but the one of its plural forms ("1 Fahrzeug", "2 Fahrzeuge").
        mehrzahl_ = installiere(QLocale(QLocale::German), QStringLiteral("tovaro"), ordner);
    }
    // Qt's own texts (the file dialogs, the standard buttons, the shortcut names) in the language the program
    // shows: the chosen one when the program has its table, else German, the language of the sources.
    const QLocale gezeigt = eigene_ ? QLocale(sprache) : QLocale(QLocale::German);
    const QString qtOrdner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const auto* name : {"qtbase", "qtdeclarative"})
        if (auto tabelle = installiere(gezeigt, QString::fromLatin1(name), qtOrdner))
            qt_.push_back(std::move(tabelle));
}

Sprachwahl::~Sprachwahl() {
    for (const auto& tabelle : qt_)
        QCoreApplication::removeTranslator(tabelle.get());
    for (auto* tabelle : {eigene_.get(), mehrzahl_.get()})
        if (tabelle)
            QCoreApplication::removeTranslator(tabelle);
    if (gesetzt_)
        QLocale::setDefault(vorher_);
}

} // namespace TovaroApp
