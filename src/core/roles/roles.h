#pragma once
// The roles the core asks the world outside it to play, one reference each.
// The Qt window, the SDL sound output and small classes of their own play
// them in the program; a test double may play them all.
#include <concepts>

#include "core/roles/clock.h"
#include "core/roles/dialogs.h"
#include "core/roles/event_loop.h"
#include "core/roles/link.h"
#include "core/roles/online_service.h"
#include "core/roles/randomness.h"
#include "core/roles/screen.h"
#include "core/roles/sound.h"

namespace parvek {

struct Roles {
  Clock& clock;
  Randomness& random;
  EventLoop& loop;
  Screen& screen;
  Dialogs& dialogs;
  Sound& sound;
  Link& link;
  OnlineService& online;
};

// One object that plays every role.
template <class T>
concept PlaysEveryRole = std::derived_from<T, Clock> && std::derived_from<T, Randomness> &&
                         std::derived_from<T, EventLoop> && std::derived_from<T, Screen> &&
                         std::derived_from<T, Dialogs> && std::derived_from<T, Sound> &&
                         std::derived_from<T, Link> && std::derived_from<T, OnlineService>;

template <PlaysEveryRole T>
Roles EveryRoleOf(T& all) {
  return {all, all, all, all, all, all, all, all};
}

}  // namespace parvek
