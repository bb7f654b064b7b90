#pragma once

// Every operation over a character's data; rules code nearly always needs several of them.
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"
