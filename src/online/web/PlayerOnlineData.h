/*
 * Carries one player's characters, worn equipment, user and wallet as plain values, which ToJson
 * writes out through the FIELDS lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace gf {

/// The snapshot that a player leaves at login, from which others build a friend character.
struct PlayerOnlineData {
    // CreatePlayerData fills this by position, so a change in the order of these ints would still
    // compile and quietly put values under the wrong names.
    struct Character {
        int monsterId = 0, STR = 0, VIT = 0, DEX = 0, AGI = 0, INT = 0, LUK = 0;
        int reborn = 0, statusPoint = 0, exp = 0, level = 0;
        /// 1 marks the main character.
        int isEquip = 0;
        FIELDS(monsterId, STR, VIT, DEX, AGI, INT, LUK, reborn, statusPoint, exp, level, isEquip)
    };
    // Equality compares all four members, and CreatePlayerData uses it to list equal pieces once.
    // It leaves count at 0, so there the id, level and reborn decide.
    struct Equipment {
        int equipmentId = 0, level = 0, reborn = 0, count = 0;
        FIELDS(equipmentId, level, reborn, count)

        bool operator==(const Equipment&) const = default;
    };
    struct Card {
        int cardId = 0, level = 0, reborn = 0, count = 0;
        FIELDS(cardId, level, reborn, count)
    };
    struct Item {
        int itemId = 0, count = 0;
        FIELDS(itemId, count)
    };
    struct User {
        std::string userName, userId, userKey;
        int maxPet = 0;
        FIELDS(userName, userId, userKey, maxPet)
    };
    struct Wallet {
        int coin = 0, payGem = 0, freeGem = 0;
        FIELDS(coin, payGem, freeGem)
    };

    std::vector<Character> characters;
    std::vector<Equipment> equipments;
    std::vector<Card> cards;
    std::vector<Item> items;
    User userData;
    Wallet wallet;
    FIELDS(characters, equipments, cards, items, userData, wallet)
};

}  // namespace gf
