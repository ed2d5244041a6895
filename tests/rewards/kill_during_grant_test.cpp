// A kill at any commit of a reward grant leaves the whole grant or none of it: each grant is
// played in a child process that the store's commit hook stops just before, or just after, its
// N-th commit; the parent then reads the store from disk.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "RewardsFixture.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardAccumulate.h"
#include "ui/popups/DailyRewardPanel.h"
#include "ui/popups/RewardLuckyBox.h"
#include "ui/popups/RewardShowBox.h"

namespace {

namespace fs = std::filesystem;

struct GrantCase {
  const char* name;
  std::vector<std::string> keys;    // what the grant writes
  std::function<void()> prepare;    // in the parent, before the store is saved
  std::function<void()> grant;      // in the child
};

class KillDuringGrantTest : public RewardsTest {
 protected:
  using Snapshot = std::map<std::string, std::string>;

  Snapshot Read(const std::vector<std::string>& keys) {
    tv::PrefStore& s = tv::PrefStore::Instance();
    s.Open(dir.path());  // the file as a fresh start reads it
    Snapshot out;
    for (const std::string& k : keys)
      out[k] = s.HasKey(k) ? std::to_string(s.GetInt(k, -99)) + "|" + std::to_string(s.GetFloat(k, -99)) + "|" +
                                 s.GetString(k, "")
                           : "(none)";
    return out;
  }
  void Backup() {
    tv::PrefStore::Instance().Save();
    fs::remove_all(saved.path() + "/copy");
    fs::copy(dir.path(), saved.path() + "/copy", fs::copy_options::recursive);
  }
  void Restore() {
    tv::PrefStore::Instance().Close();
    for (auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    fs::copy(saved.path() + "/copy", dir.path(), fs::copy_options::recursive);
    tv::PrefStore::Instance().Open(dir.path());
  }
  // Runs the grant in a child stopped at (commit, committed); -1: not stopped. Returns how
  // many commits the child made.
  int RunChild(const GrantCase& c, int stopAt, bool afterCommit) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipefd[0]);
      int k = 0;  // the child's own commits
      tv::PrefStore::SetCommitHook([&](int, bool committed) {
        if (!committed) ++k;
        if (k == stopAt && committed == afterCommit) _exit(0);  // the process dies here
        if (committed && write(pipefd[1], "c", 1) != 1) _exit(3);
      });
      c.grant();
      _exit(0);
    }
    close(pipefd[1]);
    int commits = 0;
    char ch;
    while (read(pipefd[0], &ch, 1) == 1) ++commits;
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
    return commits;
  }

  TempDir saved;
};

TEST_F(KillDuringGrantTest, EveryGrantCommitsWholeOrNotAtAll) {
  Boot();
  const GrantCase cases[] = {
      {"daily claim",
       {StringHelper::HINT, StringHelper::DAILY_REWARD_ID, StringHelper::CAN_CLAIM_DAILY_REWARD},
       [&] {
         ASSERT_TRUE(DailyReward::ShowDailyReward());
         StepSeconds(0.6f);
       },
       [&] { Tap(DailyRewardPanel::instance->claimNowBtn.get()); }},
      {"new day",
       {StringHelper::LAST_TIME_OPEN_GAME, StringHelper::DAILY_REWARD_ID, StringHelper::CAN_CLAIM_DAILY_REWARD},
       [&] { tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 9, 10, 0, 0)); },
       [&] { DailyReward::ShowDailyReward(); }},
      {"accumulated chest",
       {StringHelper::HINT, StringHelper::PERCENT_REWARD_ACCUMULATE},
       [&] {
         RewardAccumulate::SetCurrentPercent(100.f);
         RewardAccumulate::ClaimReward([] { RewardAccumulate::SetCurrentPercent(0.f); });
         StepSeconds(0.6f);
       },
       [&] { RewardShowBox::instance->ClaimNow(); }},
      {"lucky video",
       {StringHelper::HINT, StringHelper::TIME_LAST_RANDOM_MAX_HINT},
       [&] {
         RewardLuckyBox::Setup();
         StepSeconds(0.6f);
       },
       [&] { RewardLuckyBox::instance->OnClickWatchVideo(); }},
      {"skip",
       {StringHelper::HINT, StringHelper::HIGHEST_LEVEL_UNLOCKED, StringHelper::CURRENT_LEVEL},
       [&] { DataManager::AddHint(5); },
       [&] { gc->UseHint(2, ReasonUseHint::SkipLevel); }},
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    Backup();
    const Snapshot before = Read(c.keys);
    const int commits = RunChild(c, -1, false);
    const Snapshot after = Read(c.keys);
    ASSERT_NE(before, after) << "the grant changed nothing";
    EXPECT_EQ(commits, 1) << "a grant is one commit";
    for (int n = 1; n <= commits; ++n)
      for (bool afterCommit : {false, true}) {
        SCOPED_TRACE(testing::Message() << "stopped " << (afterCommit ? "after" : "before") << " commit " << n);
        Restore();
        RunChild(c, n, afterCommit);
        const Snapshot got = Read(c.keys);
        EXPECT_TRUE(got == before || got == after);
        EXPECT_EQ(got == after, afterCommit && n == commits);
      }
    Restore();
  }
}

}  // namespace
