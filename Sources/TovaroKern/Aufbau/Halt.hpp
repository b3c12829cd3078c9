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

  private:
    std::atomic<bool> an{false};
};

// The stop condition of one piece of work on one thread: a cancel token (may be null) and, when given, a
// deadline on the monotonic clock. Asked before every placement, it reads the token's flag every time but the
// clock only every 16th time (the first included), so asking costs next to nothing beside a placement; once
// it has answered true it stays true. Without token and deadline it never stops and reads nothing. Not
// shared between threads: each run makes its own.
class Halt final {
  public:
    explicit Halt(const Abbruch* abbruch = nullptr, std::optional<std::uint64_t> frist = std::nullopt)
        : abbruch_(abbruch), frist_(frist.value_or(0)), mitFrist_(frist.has_value()) {}

    // Whether the work must stop now.
    bool erreicht() {
        if (gestoppt_)
            return true;
        if (abbruch_ && abbruch_->ausgeloest())
            return gestoppt_ = true;
        if (mitFrist_) {
            if (bisZurUhr_ == 0) {
                bisZurUhr_ = uhrTakt;
                gestoppt_ = uhr() >= frist_;
            }
            --bisZurUhr_;
        }
        return gestoppt_;
    }
    // Whether an earlier question was answered with true: then the work it asked for was cut short.
    bool gestoppt() const { return gestoppt_; }

    // The monotonic clock in nanoseconds (std::chrono::steady_clock).
    static std::uint64_t uhr();

  private:
    static constexpr std::uint32_t uhrTakt = 16;
    const Abbruch* abbruch_;
    std::uint64_t frist_;
    bool mitFrist_;
    std::uint32_t bisZurUhr_ = 0;
    bool gestoppt_ = false;
};

} // namespace TovaroKern
