#pragma once
// What a unit is doing, as the animation and the idleness tests read it.
namespace game {

struct Object_State {
    enum class State { Idle = 0, Walk = 1, Action = 2, Pick = 3, Cooldown = 4, Dead = 5, Wander = 6, Drop = 7 };

    State state = State::Idle;

    State m_State() const { return state; }
    void m_State(State s) { state = s; }
};

}  // namespace game
