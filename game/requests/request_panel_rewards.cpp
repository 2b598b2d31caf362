// The target and reward icons, the amounts and the request sentence.
#include "game/requests/request_panel.h"

namespace game {

void Request_Panel::OnSetTargetIcon() {}

void Request_Panel::OnSetReward() {}

void Request_Panel::SetTarget(const Sprite& sprite) {}

void Request_Panel::SetRewardFromResource(const Sprite& sprite) {}

void Request_Panel::SetTextAmount(int targetAmount, int rewardAmount) {}

void Request_Panel::SetTextRequestReward(bool isExplorer) {}

}  // namespace game
