/*
 * Describes a list of worker requests as plain data that a generic visitor can walk. Each level's
 * visit hands its members to the visitor by name and reference: datas leads to steps, and each
 * step leads to its own fields, so one visitor type can read or fill them. Steps can also be built
 * directly in code through Visit, which bypasses the list.
 */
#pragma once
// The request deck's steps (dealt by the request deck).
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

struct Deck_Data {
    // The values count up from 0 in the order written, so Explore is 3 and Dailyman is 6. A value
    // inserted in the middle renumbers those after it.
    enum class Deck_Action { Action = 0, NewWorker, NewWorkerIAP, Explore, Merchant, Wiseman, Dailyman };

    struct Data {
        struct Step {
            struct Cost {
                std::string item;  // a design cost word
                int quantity = 0;
                template <class V> void visit(V& v) {
                    v("item", item);
                    v("quantity", quantity);
                }
            };
            bool isPanelSkip = false;
            int step = 0;
            Deck_Action deck_Action = Deck_Action::Action;
            std::string actionCode;
            int quantity = 0;
            int resourcesMaxFor1Workers = 0;
            int resourcesMaxFor2Workers = 0;
            int resourcesMaxFor3Workers = 0;
            int resourcesMaxFor4Workers = 0;
            int resourcesMaxFor5Workers = 0;
            Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;

            static constexpr int kVisitStep = 999;  // a visit's step: outside the deck's numbering
            // A visit's request, made in code rather than dealt from the deck: every resource cap 1.
            static Step Visit(Deck_Action action, Worker_Group_Type type, std::string code = {}, int quantity = 0) {
                Step s;
                // This number marks a step as built here, so a step in the list should not use it.
                s.step = kVisitStep;
                s.deck_Action = action;
                s.worker_Group_Type = type;
                s.actionCode = std::move(code);
                s.quantity = quantity;
                // The chain assigns from right to left, so the 1 reaches all five caps. A cap left
                // out would stay at its default of 0.
                s.resourcesMaxFor1Workers = s.resourcesMaxFor2Workers = s.resourcesMaxFor3Workers =
                    s.resourcesMaxFor4Workers = s.resourcesMaxFor5Workers = 1;
                return s;
            }
            // A field added to the struct needs a line here too, or visitors never see it.
            template <class V> void visit(V& v) {
                v("isPanelSkip", isPanelSkip);
                v("step", step);
                v("deck_Action", deck_Action);
                v("actionCode", actionCode);
                v("quantity", quantity);
                v("resourcesMaxFor1Workers", resourcesMaxFor1Workers);
                v("resourcesMaxFor2Workers", resourcesMaxFor2Workers);
                v("resourcesMaxFor3Workers", resourcesMaxFor3Workers);
                v("resourcesMaxFor4Workers", resourcesMaxFor4Workers);
                v("resourcesMaxFor5Workers", resourcesMaxFor5Workers);
                v("worker_Group_Type", worker_Group_Type);
            }
        };
        std::vector<Step> steps;
        template <class V> void visit(V& v) { v("steps", steps); }
    };

    Data datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
