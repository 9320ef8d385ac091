#pragma once

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/object/Object.h"

namespace gf {

class CommonButton;
class Label;

/// A row of the quest tracker.
class QuestViewItem : public Component {
public:
    void SetData(const TUserMission& row);
    /// Rewrites the title only when the row has got another quest, or the language has changed.
    void ReloadData(const TUserMission& row);

private:
    void OnMissionChange(const TUserMission& row);
    void SetWarp(const TUserMission& row);

    Ref<Label> detailText() const;
    Ref<CommonButton> warpBtn() const;
    Ref<CommonButton> clearBtn() const;

    /// The quest whose title is shown.
    int missionId = -1;
    LANGUAGE language_{};
};

}  // namespace gf
