#pragma once

// When long work of the engine has to stop before its end: the cancel token that a caller sets from any
// thread, and the stop condition that the fleet filling, the rebuilds and the search ask before every
// placement (the token, and a clock deadline where the work runs against a time budget).

#include <atomic>
#include <cstdint>
#include <optional>

namespace TovaroKern {

// The cancel token a caller keeps while a search runs (share it, e.g. through a std::shared_ptr). Once set it
// stays set. The flag is atomic and read before every placement; it guards nothing else, so its reads need no
// ordering beyond the flag itself.
class Abbruch final {
  public:
    Abbruch() = default;
    Abbruch(const Abbruch&) = delete;
    Abbruch& operator=(const Abbruch&) = delete;

    // Sets the flag; idempotent, from any thread.
    void ausloesen();
    bool ausgeloest() const { return an.load(std::memory_order_relaxed); }

    // A stop at a given point of the work instead of a given time, so that a test can cut a search exactly
    // where it wants, whatever the timing: every stop condition made with this token from now on lets
    // `fragen` questions pass and answers true from the next one on, as its deadline would; the flag stays
    // unset. Set before the token is shared: the stop conditions copy it when they are made.
    void haltNach(std::uint64_t fragen) { haltNach_ = fragen; }
    std::optional<std::uint64_t> haltNach() const { return haltNach_; }

  private:
    std::atomic<bool> an{false};
    std::optional<std::uint64_t> haltNach_;
};

// The stop condition of one piece of work on one thread: a cancel token (may be null) and, when given, a
// deadline on the monotonic clock. Asked before every placement, it reads the token's flag every time but the
// clock only every 16th time (the first included), so asking costs next to nothing beside a placement; once
// it has answered true it stays true. Without token and deadline it never stops and reads nothing. A token's
// stop after a number of questions (Abbruch::haltNach) is counted by each stop condition for itself, on the
// countdown that brings the clock's turns. Not shared between threads: each run makes its own.
class Halt final {
  public:
    explicit Halt(const Abbruch* abbruch = nullptr, std::optional<std::uint64_t> frist = std::nullopt)
        : abbruch_(abbruch), frist_(frist.value_or(0)), mitFrist_(frist.has_value()),
          restFragen_(abbruch ? abbruch->haltNach() : std::nullopt),
          zaehlt_(mitFrist_ || restFragen_.has_value()) {}

    // Whether the work must stop now.
    bool erreicht() {
        if (gestoppt_)
            return true;
        if (abbruch_ && abbruch_->ausgeloest())
            return gestoppt_ = true;
        if (zaehlt_) {
            if (bisZurPruefung_ == 0)
                gestoppt_ = pruefe();
            else
                --bisZurPruefung_;
        }
        return gestoppt_;
    }
    // Whether an earlier question was answered with true: then the work it asked for was cut short.
    bool gestoppt() const { return gestoppt_; }

    // The monotonic clock in nanoseconds (std::chrono::steady_clock).
    static std::uint64_t uhr();

  private:
    // At the first question and whenever the countdown has run out: whether the questions are used up or the
    // deadline has passed; else the countdown to the next such question.
    bool pruefe();

    static constexpr std::uint64_t uhrTakt = 16;
    const Abbruch* abbruch_;
    std::uint64_t frist_;
    bool mitFrist_;
    std::optional<std::uint64_t> restFragen_; // of the token's stop after a number of questions
    bool zaehlt_;                             // a deadline or such a stop: the countdown runs
    std::uint64_t bisZurPruefung_ = 0;        // questions that pass before the next check
    bool gestoppt_ = false;
};

} // namespace TovaroKern
