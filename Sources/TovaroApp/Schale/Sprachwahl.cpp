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
    if (sprache.isEmpty()) {
        mehrzahl_ = installiere(QLocale(QLocale::German), QStringLiteral("tovaro"), ordner);
        return;
    }
    const QLocale locale(sprache);
    QLocale::setDefault(locale);
    gesetzt_ = true;
    qt_ = installiere(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    eigene_ = installiere(locale, QStringLiteral("tovaro"), ordner);
}

Sprachwahl::~Sprachwahl() {
    for (auto* tabelle : {eigene_.get(), qt_.get(), mehrzahl_.get()})
        if (tabelle)
            QCoreApplication::removeTranslator(tabelle);
    if (gesetzt_)
        QLocale::setDefault(vorher_);
}

} // namespace TovaroApp
