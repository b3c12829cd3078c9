#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace TovaroApp {

// The language of the user interface for one run. German is the source language: without a language (or for
// one without a table) the texts stay German; without a language only German's table of plural forms
// ("1 Fahrzeug", "2 Fahrzeuge") is installed, and the locale stays as it is. A language makes its locale the
// default, so numbers and dates follow it, and installs the application's table "tovaro_<language>.qm" from
// `ordner`, by default the tables built into the application. Qt's own tables (file dialogs, standard buttons,
// shortcut names) follow the language shown: German without a language or without the application's table of
// it, else the chosen one.
// The tables stay installed while the object lives; it restores the previous default locale when it goes.
// Make it before the window exists: texts already shown are not looked up again.
class Sprachwahl {
  public:
    explicit Sprachwahl(const QString& sprache, const QString& ordner = QStringLiteral(":/i18n"));
    ~Sprachwahl();
    Sprachwahl(const Sprachwahl&) = delete;
    Sprachwahl& operator=(const Sprachwahl&) = delete;

    // Whether the application's own table of the language was found and installed.
    bool uebersetzt() const { return eigene_ != nullptr; }

  private:
    QLocale vorher_;
    bool gesetzt_ = false;
    std::vector<std::unique_ptr<QTranslator>> qt_;
    std::unique_ptr<QTranslator> eigene_;
    std::unique_ptr<QTranslator> mehrzahl_;
};

} // namespace TovaroApp
