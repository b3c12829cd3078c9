#pragma once

// The settings store of the workspace: the user's persistent settings normally,
// a map in memory in test mode, so that a test run neither sees nor changes the
// user's settings. Used on the main thread only; no lock.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

namespace TovaroApp {

class Einstellungen {
  public:
    // The keys of the three settings the workspace keeps.
    static inline const QString einheitSchluessel = QStringLiteral("einheit");
    static inline const QString farbmodusSchluessel = QStringLiteral("farbmodus");
    static inline const QString zeitbudgetSchluessel = QStringLiteral("zeitbudget");
    static constexpr double standardZeitbudget = 10;

    // `test`: keep the values in memory only. Otherwise the user's settings file
    // Tovaro/Tovaro.json in the configuration folder, which outlasts the run.
    explicit Einstellungen(bool test);
    // Outside test mode: the persistent settings in `datei` instead (a JSON
    // object of keys and values).
    Einstellungen(bool test, const QString& datei);
    ~Einstellungen();
    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;

    bool test() const { return test_; }

    // Stores `wert` under `schluessel`; an invalid QVariant (no value) removes
    // the key.
    void setze(const QVariant& wert, const QString& schluessel);

    // The text under the key; outside test mode a stored number also reads in its
    // text form. Nothing when the key is missing or holds another kind of value.
    std::optional<QString> string(const QString& schluessel) const;

    // The number under the key as a double; nothing when the key is missing or
    // holds anything but a number (a text such as "12" gives nothing). Named zahl
    // because double is a keyword.
    std::optional<double> zahl(const QString& schluessel) const;

    // The three settings as the workspace reads them at start: a missing or
    // unusable value gives "cm", "typ" and 10 s. The budget is the test option
    // when given, else the stored number only when a search can count it in
    // nanoseconds (NaN, negative or huge values would make that conversion
    // undefined).
    Masseinheit einheit() const;
    Farbmodus farbmodus() const;
    double zeitbudget(std::optional<double> testoption) const;

    void setzeEinheit(Masseinheit einheit);
    void setzeFarbmodus(Farbmodus modus);
    void setzeZeitbudget(double sekunden);

  private:
    bool test_;
    QVariantMap speicher_;                 // test mode only
    std::unique_ptr<QSettings> dauerhaft_; // outside test mode only
};

} // namespace TovaroApp
