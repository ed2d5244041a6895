// Local notifications, desktop style: the game schedules reminders as it would
// on a phone; they are kept in a schedule, and one that falls due while the game
// runs is handed to a callback (the UI shows it as a toast). Nothing outlives the
// process: the game schedules its reminders again at every start.
// Times are whole seconds since the Unix epoch. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tv::Notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none .. 4 high, as on a phone
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    int64_t fireTime = 0;        // next time it falls due
    int64_t repeatInterval = 0;  // seconds; 0 = once
};

// The desktop always grants; the callback (if any) is called at once.
bool RequestPermission(const std::function<void(bool granted)>& done = {});
bool HasPermission();

// Creates or updates a channel (empty id refused).
bool CreateChannel(const Channel& channel);
const std::vector<Channel>& Channels();

// Schedules a notification, replacing one with the same id. Refused (false) for
// an unknown channel or a negative interval. Without permission it is kept but
// never shown (as on a phone).
bool Schedule(const Notification& notification);
bool ScheduleRepeating(int id, const std::string& channel, const std::string& title, const std::string& body,
                       int64_t fireTime, int64_t repeatInterval);
const std::vector<Notification>& Scheduled();  // in fire-time order

// Delivers what is due at `now`: each due notification is shown once (even when
// several intervals were missed) and a repeating one moves to its next time after
// `now`; a one-time one leaves the schedule. Returns how many were shown.
int Poll(int64_t now);
int PollNow();  // with the system clock
void SetShowCallback(std::function<void(const Notification&)> callback);
// Shown and not yet cleared (like the phone's notification shade).
const std::vector<Notification>& Displayed();

void CancelAllScheduled();
void ClearAllDisplayed();
// Both of the above.
void CancelAll();

// Forgets channels, permission, schedule and callback (tests).
void ResetForTests();

}  // namespace tv::Notifications
