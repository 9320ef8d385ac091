#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Rig.h"
#include "core/Define.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MEquipment.h"
#include "data/player/DbHelperPlayer.h"
#include "inventory/InventoryManagerBase.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf::bench {
namespace {

/// The menu drops a tap that follows another too closely.
constexpr float kPauseSeconds = 1;

// Places among the panel's buttons.
constexpr int kWeaponFilter = 8, kLevelOrder = 3;

Ref<InventoryManagerBase> Tab() { return Object::FindComponent<InventoryManagerBase>(); }

void FillBag() {
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    const Rows<MEquipment> kinds = DbHelperMaster::Instance()->GetMEquipment();
    Transaction transaction;
    for (size_t count = owned.GetAllEquipment().size(); count < Define::maxEquipmentCount; ++count)
        owned.GetEquipment(kinds[count % kinds.size()]->equipmentId, false);
    if (!transaction.Commit()) throw std::runtime_error("Could not fill the bag");
}

/// Lets time pass off the meter, and gives what a frame cost meanwhile.
double Pause(Rig& rig) {
    const Meter before = std::exchange(rig.meter, {});
    rig.StepFor(kPauseSeconds);
    return std::exchange(rig.meter, before).meanFrameMs();
}

void Settle(Rig& rig) {
    rig.StepUntil([] { return Tab() && Tab()->IsIdle() && !GlobalMenuManager::Instance()->IsLocking(); });
    Pause(rig);
}

void ToggleChoice(Rig& rig, const std::string& panelButton, int choice) {
    rig.Tap(panelButton);
    Settle(rig);
    rig.Tap(fmt::format("filter_sort_main_content/commonBtn[{}]", choice));
    Pause(rig);
    rig.Tap("filter_sort_apply_btn");
    Settle(rig);
}

/// Meters every frame from each tap until the menu is at rest again, animations included. "work_ms" is what is left
/// without the cost of as many frames of the menu at rest.
void Inventory(benchmark::State& state) {
    Rig& rig = Rig::Get();
    FillBag();
    rig.Warp(MAPENUM::PUD_TOWN_1001);
    Pause(rig);
    rig.meter = {};
    double restingFrameMs = 0;
    for (auto _ : state) {
        rig.meter.Time([] { UIManager::Open(&UIManager::OpenEquipMenu); });
        Settle(rig);
        ToggleChoice(rig, "filter_btn", kWeaponFilter);
        ToggleChoice(rig, "sort_btn", kLevelOrder);
        state.SetIterationTime(rig.meter.TakeSeconds());

        restingFrameMs += Pause(rig) / state.max_iterations;
        Tab()->StartRoutine(Tab()->CloseDetail());
        Pause(rig);
    }
    const double workMs = (rig.meter.meanFrameMs() - restingFrameMs) * rig.meter.frames();
    state.counters["work_ms"] = benchmark::Counter(workMs, benchmark::Counter::kAvgIterations);
    state.counters["worst_ms"] = rig.meter.worstFrameMs();
    state.counters["frames"] = benchmark::Counter(rig.meter.frames(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Inventory)->Name("inventory")->Iterations(20)->UseManualTime();

}  // namespace
}  // namespace gf::bench
