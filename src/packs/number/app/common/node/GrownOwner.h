// What a feeding game's grown animal (hen, dairy cow) asks of the layer that owns it. The animal
// holds its owner weakly: an event after the layer has gone does nothing.
#pragma once

namespace number {

class GrownOwner {
public:
    // A touch began on the animal's bones: stop the prompts and remove the finger hint.
    virtual void fnForStopPrompt() = 0;

protected:
    ~GrownOwner() = default;
};

}  // namespace number
