#pragma once
// Every named text key, one header per part of the game.
#include "text/keys/keys_common.h"
#include "text/keys/keys_debrief.h"
#include "text/keys/keys_election.h"
#include "text/keys/keys_history.h"
#include "text/keys/keys_planner.h"
#include "text/keys/keys_ranked.h"
#include "text/keys/keys_setup.h"
#include "text/keys/keys_storage.h"
#include "text/keys/keys_workroom.h"
