#pragma once

#include <utility>

namespace Fenwyr::Engine {

/// Tells whether the stretch of a `Lifetime` in which it was taken still lasts. A default token watches nothing.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : LifeToken(other._stretch) {}
    LifeToken(LifeToken&& other) noexcept : _stretch(std::exchange(other._stretch, nullptr)) {}
    ~LifeToken() {
        if (_stretch && --_stretch->watchers == 0) {
            delete _stretch;
        }
    }
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(_stretch, other._stretch);
        return *this;
    }

    /// False for a default token.
    bool IsAlive() const { return _stretch && _stretch->isAlive; }
    /// False for a default token.
    bool HasEnded() const { return _stretch && !_stretch->isAlive; }

private:
    friend class Lifetime;

    // Counted by hand because everything runs on one thread and tokens are copied all the time.
    struct Stretch {
        int watchers = 0;
        bool isAlive = true;
    };

    explicit LifeToken(Stretch* stretch) : _stretch(stretch) {
        if (_stretch) {
            ++_stretch->watchers;
        }
    }

    Stretch* _stretch = nullptr;
};

/// A span of time that others can watch: it ends when told to, or with this object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(Lifetime&&) = default;
    ~Lifetime() { End(); }

    LifeToken Watch() const {
        if (!_token._stretch) {
            _token = LifeToken(new LifeToken::Stretch);
        }
        return _token;
    }

    /// Ends the tokens given so far. Later ones watch a new stretch.
    void Restart() {
        if (_token.IsAlive()) {
            End();
            _token = {};
        }
    }

    /// Ends the tokens given so far and all later ones.
    void EndForGood() {
        Watch();
        End();
    }

private:
    void End() {
        if (_token._stretch) {
            _token._stretch->isAlive = false;
        }
    }

    mutable LifeToken _token;
};

} // namespace Fenwyr::Engine
