#include "support/peer.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/frame.hpp"

#include <cstring>
#include <set>
#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

enum class Order : std::uint8_t { Step, Do, DoWithText, Ask, Holds, Stop, Answer, Failure };

using AnyFunction = void (*)();

/// A forked process has the same code at the same addresses, so a function pointer is as good there as here.
struct Header {
    Order order;
    AnyFunction function = nullptr;
    float seconds = 0.0f;
};

std::string Encode(const Header& header, std::string_view text = {}) {
    return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(text);
}

/// The listeners by which this process makes others follow its frames.
std::set<ListenerId> s_frameListeners;

} // namespace

/// Either end of the conversation. One side runs at a time, and the other serves it until it has its answer.
class Peer::Line {
public:
    explicit Line(Partner& partner) : _partner(partner) {
        _listener = Frame::On(Phase::Present).Add([this] {
            if (!_isFollowing) {
                Call({.order = Order::Step, .seconds = Time::UnscaledDeltaTime()});
            }
        });
        s_frameListeners.insert(_listener);
    }

    ~Line() {
        Frame::On(Phase::Present).Remove(_listener);
        s_frameListeners.erase(_listener);
    }

    std::string Call(const Header& header, std::string_view text = {}) {
        _partner.Exchange(Encode(header, text));
        return header.order == Order::Stop ? std::string() : Serve();
    }

    /// Carries out the other side's orders until it answers or says stop.
    std::string Serve() {
        while (true) {
            const std::string message = _partner.Exchange();
            Header header{};
            std::memcpy(&header, message.data(), sizeof header);
            const std::string text = message.substr(sizeof header);
            if (header.order == Order::Answer || header.order == Order::Stop) {
                return text;
            }
            if (header.order == Order::Failure) {
                throw std::runtime_error("In the other process: " + text);
            }
            _partner.Exchange(ReplyTo(header, text));
        }
    }

private:
    std::string ReplyTo(const Header& header, const std::string& text) {
        try {
            return Encode({Order::Answer}, CarryOut(header, text));
        } catch (const std::exception& error) {
            return Encode({Order::Failure}, error.what());
        }
    }

    std::string CarryOut(const Header& header, const std::string& text) {
        switch (header.order) {
        case Order::Step:
            _isFollowing = true;
            Frame::Step(header.seconds);
            _isFollowing = false;
            return {};
        case Order::DoWithText:
            reinterpret_cast<void (*)(const std::string&)>(header.function)(text);
            return {};
        case Order::Ask:
            return reinterpret_cast<std::string (*)()>(header.function)();
        case Order::Holds:
            return reinterpret_cast<bool (*)()>(header.function)() ? "yes" : "";
        default:
            header.function();
            return {};
        }
    }

    Partner& _partner;
    ListenerId _listener{};
    bool _isFollowing = false;
};

Peer::Peer(const std::function<void()>& start) {
    _process = std::make_unique<SecondProcess>([&](Partner& director) {
        // The peers made before this one follow the test, not this copy of it.
        for (const ListenerId listener : std::exchange(s_frameListeners, {})) {
            Frame::On(Phase::Present).Remove(listener);
        }
        Application::MutableSetup().dataFolder = _dataFolder.Path();
        start();
        Line(director).Serve();
    });
    _line = std::make_unique<Line>(*_process);
}

Peer::~Peer() {
    try {
        if (_line) {
            _line->Call({Order::Stop});
        }
    } catch (const std::runtime_error&) {
        // It has ended already, and `SecondProcess` reports how.
    }
}

void Peer::Do(void (*action)()) {
    _line->Call({Order::Do, action});
}

void Peer::Do(void (*action)(const std::string&), const std::string& argument) {
    _line->Call({Order::DoWithText, reinterpret_cast<AnyFunction>(action)}, argument);
}

std::string Peer::Ask(std::string (*question)()) {
    return _line->Call({Order::Ask, reinterpret_cast<AnyFunction>(question)});
}

bool Peer::Holds(bool (*condition)()) {
    return !_line->Call({Order::Holds, reinterpret_cast<AnyFunction>(condition)}).empty();
}

void Peer::Kill() {
    _line.reset();
    _process->Kill();
}

} // namespace Fenwyr::Testing
