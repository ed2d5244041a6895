/*
 * Keeps a sorted list of reminders in memory and hands the due ones to a callback when polled.
 * Schedule accepts a reminder only when its channel was created before, and Poll moves what is due
 * from the schedule to the displayed list. There is no timer here, so nothing is shown until Poll
 * or PollNow is called. The functions share one State without locking.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace tv::Notifications {
namespace {

struct State {
    bool permission = false;
    std::vector<Channel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> displayed;
    std::function<void(const Notification&)> show;
};

State& S() {
    static State s;
    return s;
}

// Ids break ties between equal times, so the order of delivery does not depend on the order of
// scheduling.
void SortSchedule() {
    std::stable_sort(S().scheduled.begin(), S().scheduled.end(), [](const Notification& a, const Notification& b) {
        return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.id < b.id;
    });
}

bool HasChannel(const std::string& id) {
    const auto& ch = S().channels;
    return std::any_of(ch.begin(), ch.end(), [&](const Channel& c) { return c.id == id; });
}

}  // namespace

bool RequestPermission(const std::function<void(bool)>& done) {
    S().permission = true;
    if (done) done(true);
    return true;
}

bool HasPermission() { return S().permission; }

bool CreateChannel(const Channel& channel) {
    if (channel.id.empty()) return false;
    auto& list = S().channels;
    auto it = std::find_if(list.begin(), list.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (it != list.end()) *it = channel;
    else list.push_back(channel);
    return true;
}

const std::vector<Channel>& Channels() { return S().channels; }

bool Schedule(const Notification& n) {
    if (!HasChannel(n.channel)) {
        Log::Warning("[Notifications] no channel \"" + n.channel + "\" for notification " + std::to_string(n.id));
        return false;
    }
    if (n.repeatInterval < 0) return false;
    // Drop the old entry first: ids stay unique, and rescheduling an id replaces its time and
    // text. A fire time already past is accepted and falls due at the next Poll.
    auto& list = S().scheduled;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Notification& o) { return o.id == n.id; }), list.end());
    list.push_back(n);
    SortSchedule();
    return true;
}

bool ScheduleRepeating(int id, const std::string& channel, const std::string& title, const std::string& body,
                       int64_t fireTime, int64_t repeatInterval) {
    return Schedule(Notification{id, channel, title, body, fireTime, repeatInterval});
}

const std::vector<Notification>& Scheduled() { return S().scheduled; }

int Poll(int64_t now) {
    State& s = S();
    std::vector<Notification> due;
    for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        // The copy keeps the fire time that fell due; the entry itself is changed or erased just
        // below.
        due.push_back(*it);
        if (it->repeatInterval > 0) {
            // Missed intervals are skipped: the next time is the first one after now.
            const int64_t missed = (now - it->fireTime) / it->repeatInterval + 1;
            // With fireTime 100, interval 60 and now 250, missed is 150 / 60 + 1 = 3 and the next
            // time is 280. At now 160 it is 2, giving 220, so a time equal to now is passed as
            // well.
            it->fireTime += missed * it->repeatInterval;
            ++it;
        } else {
            it = s.scheduled.erase(it);
        }
    }
    SortSchedule();
    // Without permission the due one-time entries are already gone and the repeating ones moved
    // on; they are not shown later.
    if (!s.permission) return 0;
    for (const Notification& n : due) {
        s.displayed.erase(std::remove_if(s.displayed.begin(), s.displayed.end(), [&](const Notification& o) { return o.id == n.id; }),
                          s.displayed.end());
        s.displayed.push_back(n);
        // Copy: the callback may schedule or clear.
        auto show = s.show;
        if (show) show(n);
    }
    return static_cast<int>(due.size());
}

int PollNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Poll(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void SetShowCallback(std::function<void(const Notification&)> callback) { S().show = std::move(callback); }

const std::vector<Notification>& Displayed() { return S().displayed; }

void CancelAllScheduled() { S().scheduled.clear(); }

void ClearAllDisplayed() { S().displayed.clear(); }

void CancelAll() {
    CancelAllScheduled();
    ClearAllDisplayed();
}

void ResetForTests() { S() = State{}; }

}  // namespace tv::Notifications
