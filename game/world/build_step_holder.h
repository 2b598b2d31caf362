#pragma once
// A builder the land need hands sites to: it tells the build-order step its group's build request
// marked (-1 for none). The worker implements it from its own group.
namespace game {

class Build_Step_Holder {
  public:
    virtual ~Build_Step_Holder() = default;
    virtual int m_BuildIndex() const = 0;
};

}  // namespace game
