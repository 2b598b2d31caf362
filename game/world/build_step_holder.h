#pragma once
// A builder the land need hands sites to: it tells the build-order step its group's build request
// marked (-1 for none), and the site its group holds to build. The worker implements it from its
// own group.
namespace game {

class Site_Node;

class Build_Step_Holder {
  public:
    virtual ~Build_Step_Holder() = default;
    virtual int m_BuildIndex() const = 0;
    virtual Site_Node* m_BuildTarget() const = 0;
};

}  // namespace game
