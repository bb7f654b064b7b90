#pragma once

namespace Fenwyr {

/// The clicks on a button whose request waits for the host's answer. One request is out at a time; a quick hand
/// clicks faster than the host answers, and each click made meanwhile is sent once the answer has come.
class QueuedClicks {
public:
    /// True when the click is to be sent now; false when it waits for the answer to the last. `target` names what the
    /// click raises, such as a data id, so that a view shown with something else meanwhile sends none of them.
    bool Click(int target) {
        if (_isBusy) {
            _waiting = target == _target ? _waiting + 1 : 0;
            return false;
        }
        _isBusy = true;
        _target = target;
        return true;
    }
    /// The request never left, or a waiting click may not be sent: nothing is out, and no click waits.
    void Drop() {
        _isBusy = false;
        _waiting = 0;
    }
    /// The answer has come. True when a waiting click is to be sent now for `target`, what the view shows now; a
    /// refusal, such as for the last point spent, refuses the clicks after it too.
    bool Answered(bool isAccepted, int target) {
        if (!isAccepted || target != _target || _waiting == 0) {
            Drop();
            return false;
        }
        --_waiting;
        return true;
    }
    bool IsBusy() const { return _isBusy; }

private:
    bool _isBusy = false;
    int _target = 0;
    int _waiting = 0;
};

} // namespace Fenwyr
