// The command line, run as its own process with no display: every option,
// the exit statuses, the messages and what each does to the files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/facts/rival.h"
#include "game/facts/tables.h"
#include "game/starters/lab_scripts.h"
#include "support/lab_questions.h"
#include "support/lab_texts.h"
#include "support/name_image.h"
#include "support/patch_apply.h"
#include "support/polished_image.h"
#include "support/polished_rival_image.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

// The test process's own environment, which the fixture filters and hands on to the program; POSIX
// leaves it to the program to declare this variable.
extern char** environ;

namespace tavirn {
namespace {

using test::Bytes;

struct Outcome {
  // Stays -1 where the process could not be started, a value no test expects, so a failed start
  // cannot pass for a result.
  int status = -1;
  std::string out;
  std::string err;
};

// Gives an empty string for a file that cannot be opened. The fixture relies on this where
// standard output went elsewhere and its own output file was never made.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program under test as its user names it: tavirn or tavirn-cli.
std::string Program() { return std::filesystem::path(TAVIRN_BINARY).filename().string(); }

// GoogleTest makes a new fixture object for each test, so each has its own folder with a fresh
// gold.gbc, and what one test saves is not seen by another. Tests lay further images in the same
// folder and name them without a path, as a person working there would.
class CommandLineTest : public ::testing::Test {
 protected:
  // The checksum is set last, over the finished bytes, so that the image starts out right; tests
  // that save compute the bytes they expect on that footing.
  void SetUp() override {
    gold_ = test::GoldImageBytes(test::kShippedStarters);
    test::SetChecksum(gold_);
    test::WriteFile(image_, gold_);
  }

  // Runs tavirn with `args` in the test's folder, without any display; its
  // output goes to `out_to` when one is given, such as a full device.
  // English unless `language` names another, whatever the test's own
  // environment says.
  Outcome Tavirn(std::vector<std::string> args, const char* out_to = nullptr,
                 const std::string& language = "C") {
    // The child gets the test's environment without the variables that would give it a display or
    // a language, then the one LANG wanted. The rest, such as PATH, goes on unchanged.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry = *e;
      for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANGUAGE=",
                               "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
        // Each name ends in its equals sign, so "LANG=" does not also match "LANGUAGE=". An
        // emptied entry matches none of the names left and is dropped below.
        if (entry.rfind(name, 0) == 0) entry.clear();
      }
      if (!entry.empty()) env.push_back(entry);
    }
    // With LANGUAGE, LC_ALL and LC_MESSAGES gone, LANG alone decides the language.
    env.push_back("LANG=" + language);
    args.insert(args.begin(), TAVIRN_BINARY);
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, and those below into `env`, so neither
    // vector may change between here and the spawn. The null pointer at the end of each marks
    // where the list stops.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string out = dir_.File(".out");
    std::string err = dir_.File(".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is standard output and 2 standard error. Both go to files and not to pipes, so
    // a long output cannot fill a pipe and leave the child waiting while the test waits for it.
    posix_spawn_file_actions_addopen(&actions, 1, out_to != nullptr ? out_to : out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child starts in the test's folder, so a bare "gold.gbc" is found there and the messages
    // quote it just as it was typed.
    posix_spawn_file_actions_addchdir_np(&actions, dir_.path().c_str());
    pid_t pid = 0;
    Outcome run;
    // posix_spawn returns 0 on success and an error number otherwise; on failure there is no child
    // to wait for, and the status stays -1.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      // Waits for the child to end, so that its output files are complete when they are read
      // below.
      waitpid(pid, &status, 0);
      // A child ended by a signal gives 128 and the signal's number, as shells report it: a
      // segmentation fault, signal 11, gives 139. So a crash is not mistaken for the program's own
      // 1 or 2.
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // With `out_to` given, the folder has no ".out": the text is then empty, and removing the
    // absent file below does no harm.
    run.out = ReadText(out);
    run.err = ReadText(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
  }

  test::TempDir dir_;
  // Members are initialized in the order they are declared, so `dir_` must stay above this one,
  // which asks it for a path.
  std::string image_ = dir_.File("gold.gbc");
  // The bytes gold.gbc starts with. Only SetUp fills it; tests change copies, and compare the file
  // with it to see that nothing was written.
  Bytes gold_;
};

// Three images go through --show in turn: the shipped starters, the same with the lab's questions
// laid in, and one whose starters are not found. Outputs compared whole also fail on a line too
// many; the longer ones are searched for the lines that matter.
TEST_F(CommandLineTest, ShowPrintsTheGameThePlacesAndEachSlot) {
  Outcome run = Tavirn({"--show", "gold.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "gold.gbc: Pokémon Gold (English)\n"
            "Starters at the usual places, 0x1800C6, 0x180108 and 0x180144\n"
            "1  9B  Cyndaquil  level 5  holding Berry (AD)\n"
            "2  9E  Totodile  level 5  holding Berry (AD)\n"
            "3  98  Chikorita  level 5  holding Berry (AD)\n");
  EXPECT_EQ(run.err, "");
  // And what the lab asks of each ball, as the player reads it.
  Bytes asking = gold_;
  test::SetGoldLabTexts(asking);
  test::WriteFile(dir_.File("asking.gbc"), asking);
  run = Tavirn({"--show", "asking.gbc"});
  // Only the end of the output is compared: the last starter's line with the three questions right
  // after it and nothing following.
  EXPECT_TRUE(
      run.out.ends_with("3  98  Chikorita  level 5  holding Berry (AD)\n"
                        "Question at ball 1: ELM: You'll take CYNDAQUIL, the fire POKéMON?\n"
                        "Question at ball 2: ELM: Do you want TOTODILE, the water POKéMON?\n"
                        "Question at ball 3: ELM: So, you like CHIKORITA, the grass POKéMON?\n"))
      << run.out;
  // A save with the lab's option makes the question name the new creature
  // and says so; --show then prints it as the game will show it.
  run = Tavirn({"--set", "1=pikachu", "--set", "3=mew", "--update-lab", "asking.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("The lab's question for ball 1 now reads: \"ELM: You'll take PIKACHU, "
                         "the electric POKéMON?\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("ball 3 now reads: \"ELM: So, you like MEW, the psychic POKéMON?\""),
            std::string::npos)
      << run.out;
  // Ball 2 was not given with --set, so its question stays and the report must not speak of it.
  EXPECT_EQ(run.out.find("ball 2"), std::string::npos) << run.out;
  run = Tavirn({"--show", "asking.gbc"});
  EXPECT_NE(run.out.find("Question at ball 1: ELM: You'll take PIKACHU, the electric POKéMON?\n"
                         "Question at ball 2: ELM: Do you want TOTODILE, the water POKéMON?\n"
                         "Question at ball 3: ELM: So, you like MEW, the psychic POKéMON?\n"),
            std::string::npos)
      << run.out;
  // A question that names no creature Tavirn finds says it stays.
  Bytes own = gold_;
  test::SetGoldLabTexts(own);
  // Laid after the lab's texts, since it takes the place of the first question among them; the
  // other way round it would be written over.
  test::PutBytes(own, test::kGoldSilverQuestions, test::Question("ELM: This one?"));
  test::WriteFile(dir_.File("own.gbc"), own);
  run = Tavirn({"--show", "own.gbc"});
  EXPECT_NE(run.out.find("Question at ball 1: ELM: This one?\nTavirn will not change the "
                         "question at ball 1: it names no creature Tavirn finds.\n"),
            std::string::npos)
      << run.out;

  Bytes plain = test::PatternBytes(test::kImageSize);
  test::SetHeader(plain, "PM_CRYSTAL", "BYTE", 1);
  // Slot 1 holds 0 and slot 2 holds FC, which are no species, and slot 3 holds FD, the egg. Each
  // still gets its line, and the status is 0: --show describes what it finds and leaves refusing
  // to a save.
  test::SetStarters(plain, {{{0x00, 5}, {0xFC, 7}, {0xFD, 1}}});
  test::WriteFile(dir_.File("plain.gbc"), plain);
  run = Tavirn({"--show", "plain.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "plain.gbc: Pokémon Crystal 1.1 (English)\n"
            "The starters of this image were not found, so a save may overwrite something else\n"
            "1  0  not a species  level 5  holding Berry (AD)\n"
            "2  FC  not a species  level 7  holding Berry (AD)\n"
            "3  FD  Egg  level 1  holding Berry (AD)\n");
  // Showing must leave the file as it was, even one it has doubts about.
  EXPECT_EQ(test::ReadFile(dir_.File("plain.gbc")), plain);
}

// The same as one JSON document, numbers as numbers, for scripts.
TEST_F(CommandLineTest, ShowJsonPrintsOneDocumentForScripts) {
  // The rival's tables and the lab's questions are laid in so that those parts of the document
  // have something to hold; gold.gbc, without them, serves below for the null question.
  Bytes rival = test::GoldImageBytes(test::kShippedStarters);
  test::SetRivalTables(rival, test::kGoldSilverRival);
  test::SetEnglishQuestions(rival);
  test::WriteFile(dir_.File("rival.gbc"), rival);
  const Outcome run = Tavirn({"--show", "--json", "rival.gbc"});
  // Stops the test here on failure, since parsing an empty output would only throw and hide the
  // message in `err`.
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json shown = nlohmann::json::parse(run.out);
  EXPECT_EQ(shown.at("file"), "rival.gbc");
  EXPECT_EQ(shown.at("game"), "Pokémon Gold (English)");
  EXPECT_EQ(shown.at("found"), "known place");
  // The places are plain JSON numbers, not hexadecimal text: 0x1800C6 stands in the document as
  // 1573062.
  EXPECT_EQ(shown.at("scripts"), nlohmann::json({0x1800C6, 0x180108, 0x180144}));
  ASSERT_EQ(shown.at("starters").size(), 3u);
  // The whole object is compared, so a key added, renamed or dropped fails here, while the order
  // of the keys does not matter. Species 0x9B is the number 155 in the text.
  EXPECT_EQ(shown.at("starters")[0],
            nlohmann::json({{"slot", 1},
                            {"species", 0x9B},
                            {"speciesName", "Cyndaquil"},
                            {"level", 5},
                            {"item", 0xAD},
                            {"itemName", "Berry"},
                            {"question", test::kEnglishQuestionsShown[0]}}));
  EXPECT_EQ(shown.at("starters")[2].at("question"), test::kEnglishQuestionsShown[2]);
  const nlohmann::json& team = shown.at("rival");
  EXPECT_TRUE(team.at("found").get<bool>());
  EXPECT_EQ(team.at("balls").size(), 3u);
  // The third ball's first battle: the rival's 0x98, Chikorita, is the species lying in slot 3.
  EXPECT_EQ(team.at("balls")[2][0].at("species"), 0x98);
  // Gold gives an empty list here and not a missing key, so a script may go through it without
  // asking first.
  EXPECT_EQ(team.at("lyra"), nlohmann::json::array());

  EXPECT_EQ(shown.at("title"), "POKEMON_GLD");
  EXPECT_EQ(shown.at("gameCode"), "AAUE");
  EXPECT_EQ(team.at("text"), "Rival's team found");
  // For scripts, the same document byte for byte in every language.
  for (const char* language :
       {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ja_JP.UTF-8", "pseudo"}) {
    // The raw text is compared, not the parsed document, so spacing and order count too. The
    // pseudo-language is the sharpest of these: it wraps and accents each message, so a translated
    // word that slipped into the document would show.
    EXPECT_EQ(Tavirn({"--show", "--json", "rival.gbc"}, nullptr, language).out, run.out)
        << language;
  }
  // A file name that is not UTF-8 still makes valid JSON.
  const std::string latin1 = "d\xE9j\xE0.gbc";
  test::WriteFile(dir_.File(latin1), rival);
  const Outcome odd = Tavirn({"--show", "--json", latin1});
  ASSERT_EQ(odd.status, 0) << odd.err;
  // Each bad byte becomes one U+FFFD and its neighbours stay. E9 announces three bytes, but the j
  // after it continues nothing, so E9 is replaced alone and j is read afresh; E0 before the dot
  // goes the same way.
  EXPECT_EQ(nlohmann::json::parse(odd.out).at("file"), "d\uFFFDj\uFFFD.gbc");

  // Where nothing can be the starters: none, and no rival.
  test::WriteFile(dir_.File("plain.gbc"), test::PatternBytes(test::kImageSize));
  const nlohmann::json plain = nlohmann::json::parse(Tavirn({"--show", "--json", "plain.gbc"}).out);
  // "not found" goes with `changeable` false and an empty list of starters: the pattern bytes hold
  // nothing that could be one, unlike the plain.gbc of the test above, where starters were laid.
  EXPECT_EQ(plain.at("found"), "not found");
  EXPECT_FALSE(plain.at("changeable").get<bool>());
  EXPECT_EQ(plain.at("starters"), nlohmann::json::array());
  // An image whose lab shows no question Tavirn reads: none.
  EXPECT_TRUE(nlohmann::json::parse(Tavirn({"--show", "--json", "gold.gbc"}).out)
                  .at("starters")[0]
                  .at("question")
                  .is_null());
  // at() throws on an absent key, so this asks for a key that is there and holds null, not for one
  // left out.
  EXPECT_TRUE(plain.at("rival").is_null());
  // Only with --show.
  EXPECT_EQ(Tavirn({"--json", "gold.gbc"}).status, 2);
}

// The environment's language, as gettext reads it: the description in
// German; the JSON's keys, the exit status and a refusal's effect the same.
TEST_F(CommandLineTest, ShowSpeaksTheEnvironmentsLanguage) {
  // The language reaches the program through LANG alone, as the third argument; the null before it
  // keeps standard output in the fixture's file.
  const Outcome run = Tavirn({"--show", "gold.gbc"}, nullptr, "de_DE.UTF-8");
  EXPECT_EQ(run.status, 0) << run.err;
  // The words around them turn German, but Cyndaquil and the others keep the names this English
  // image holds: a species is named by the image, not by the reader's language.
  EXPECT_EQ(run.out,
            "gold.gbc: Pokémon Goldene Edition (Englisch)\n"
            "Starter-Pokémon an den üblichen Adressen, 0x1800C6, 0x180108 und 0x180144\n"
            "1  9B  Cyndaquil  Level 5  trägt Berry (AD)\n"
            "2  9E  Totodile  Level 5  trägt Berry (AD)\n"
            "3  98  Chikorita  Level 5  trägt Berry (AD)\n");
  // A language Tavirn lacks: English, word for word.
  EXPECT_EQ(Tavirn({"--show", "gold.gbc"}, nullptr, "pt_BR.UTF-8").out,
            Tavirn({"--show", "gold.gbc"}).out);
  // A refusal still refuses, and writes nothing.
  const Outcome refused = Tavirn({"--set", "2=FF", "gold.gbc"}, nullptr, "fr_FR.UTF-8");
  // The status and the untouched file are what scripts depend on, so they are checked and the
  // French wording is not.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(test::ReadFile(image_), gold_);
  // A mistake on the command line, and where to read more.
  const Outcome mistake = Tavirn({"--set", "left=9B", "gold.gbc"}, nullptr, "de_DE.UTF-8");
  EXPECT_EQ(mistake.status, 2);
  // What was typed is quoted unchanged before the German explanation, so that the person can find
  // it in their own command.
  EXPECT_NE(mistake.err.find("--set left=9B: Schreibe PLATZ=ART"), std::string::npos)
      << mistake.err;
  EXPECT_NE(mistake.err.find("--help“ zeigt mehr."), std::string::npos) << mistake.err;
  // A file that cannot be opened, named as it was typed, with what to do.
  const Outcome missing = Tavirn({"--show", "fehlt.gbc"}, nullptr, "de_DE.UTF-8");
  EXPECT_EQ(missing.status, 1);
  // The file named in German quotation marks.
  EXPECT_NE(missing.err.find("„fehlt.gbc“ konnte nicht geöffnet werden: Datei oder "
                             "Ordner nicht gefunden."),
            std::string::npos)
      << missing.err;
  // The system's reason in the person's language, for the errors a person
  // meets; a folder among them.
  const Outcome folder = Tavirn({"--show", "."}, nullptr, "fr_FR.UTF-8");
  // French sets a narrow no-break space, U+202F, inside the quotation marks and a no-break space,
  // U+00A0, before the colon. They are written as escapes because they look like plain spaces in
  // an editor.
  EXPECT_NE(folder.err.find("Impossible d'ouvrir «\u202f.\u202f»\u00a0: Est un dossier."),
            std::string::npos)
      << folder.err;
  // Each language's quotation marks; English keeps its own.
  for (const auto& [language, quoted] :
       {std::pair{"es_ES.UTF-8", "«fehlt.gbc»"}, std::pair{"it_IT.UTF-8", "«fehlt.gbc»"},
        std::pair{"ja_JP.UTF-8", "「fehlt.gbc」"}, std::pair{"C", "\"fehlt.gbc\""}}) {
    // The same missing file in each language; only the marks around its name are looked for, as
    // the sentence itself differs.
    EXPECT_NE(Tavirn({"--show", "fehlt.gbc"}, nullptr, language).err.find(quoted),
              std::string::npos)
        << language;
  }
  // Looks again at the German run from before the loop: after the reason, the message must also
  // say what to do next, in the command line's words.
  EXPECT_NE(
      missing.err.find("Prüfe Namen und Ordner der Datei und führe den Befehl dann erneut aus."),
      std::string::npos)
      << missing.err;
}

// One image has the rival's tables and one, gold.gbc, has none, so the same option is seen both to
// work and to be refused.
TEST_F(CommandLineTest, UpdateRivalGivesHimTheNewStartersOrIsRefused) {
  Bytes with_rival = gold_;
  // Keeps where each party was laid, so that the saved bytes can be checked there directly and not
  // only through what --show prints.
  const test::PlacedRival placed = test::SetRivalTables(with_rival, test::kGoldSilverRival);
  test::WriteFile(dir_.File("rival.gbc"), with_rival);

  Outcome run = Tavirn({"--show", "rival.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Seven battles to a ball, from level 5 to level 48, with the creature evolving on the way. The
  // text sought breaks off in ball 2's line, which is enough to show that it follows ball 1's.
  EXPECT_NE(run.out.find("3  98  Chikorita  level 5  holding Berry (AD)\n"
                         "Rival's team found\n"
                         "Rival with ball 1: 9B Cyndaquil level 5, 9C Quilava level 16, "
                         "9C Quilava level 22, 9C Quilava level 32, 9D Typhlosion level 38, "
                         "9D Typhlosion level 45, 9D Typhlosion level 48\n"
                         "Rival with ball 2: 9E Totodile level 5, 9F Croconaw level 16, "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Rival with ball 3: 98 Chikorita level 5, 99 Bayleef level 16, "),
            std::string::npos)
      << run.out;

  // Lapras in slot 2, Egg in slot 3: Totodile's seven parties become Lapras.
  run = Tavirn({"--set", "2=83", "--set", "3=FD", "--update-rival", "rival.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Read before the output is checked, because the expected message counts the bytes that differ
  // between this and `with_rival`. The egg in slot 3 is saved as a starter all the same; only the
  // rival does without it.
  const Bytes saved = test::ReadFile(dir_.File("rival.gbc"));
  // The two species, the rival's seven creatures and 16 of their moves, and
  // the checksum: only bytes that change.
  EXPECT_EQ(run.out, "Saved! " + std::to_string(test::ChangedOffsets(with_rival, saved).size()) +
                         " bytes written.\n"
                         "Pokémon #3 (FD) holds no creature the rival can take, so his battles "
                         "with that ball were left as they were.\n");
  // The parties lie in threes, and those that held Totodile's line stand third: 2, 5, 8 and so on.
  // The species is the byte after the place noted as `creature`.
  for (std::size_t i = 2; i < kRivalParties; i += 3) {
    EXPECT_EQ(saved[placed.parties[i].creature + 1], 0x83) << i;
  }
  run = Tavirn({"--show", "rival.gbc"});
  EXPECT_NE(run.out.find("Rival with ball 2: 83 Lapras level 5, 83 Lapras level 16, "),
            std::string::npos)
      << run.out;

  // Without the team, the option is refused and nothing is written.
  run = Tavirn({"--set", "2=83", "--update-rival", "gold.gbc"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Tavirn did not find the rival's team in \"gold.gbc\""), std::string::npos)
      << run.err;
  EXPECT_EQ(test::ReadFile(image_), gold_);
  // An image without the team is shown without a word about him, so --show gives no warning of the
  // refusal above.
  EXPECT_EQ(Tavirn({"--show", "gold.gbc"}).out.find("Rival"), std::string::npos);
}

// The program speaks English here while the image is Japanese: species come out in the image's
// kana, and item names such as Berry in English.
TEST_F(CommandLineTest, AJapaneseImageShowsAndTakesItsKana) {
  const Bytes japanese = test::JapaneseGoldBytes();
  test::WriteFile(dir_.File("japanese.gbc"), japanese);
  Outcome run = Tavirn({"--show", "japanese.gbc"});
  EXPECT_NE(run.out.find("1  9B  ヒノアラシ  level 5  holding Berry (AD)\n"
                         "2  9E  ワニノコ  level 5  holding Berry (AD)\n"
                         "3  98  チコリータ  level 5  holding Berry (AD)\n"),
            std::string::npos)
      << run.out;
  // Hiragana typed for a name the game writes in katakana, and an English name on a Japanese
  // image: both must be understood in the same command.
  run = Tavirn({"--set", "1=ぴかちゅう", "--set", "2=Cyndaquil", "japanese.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  const Bytes saved = test::ReadFile(dir_.File("japanese.gbc"));
  EXPECT_EQ(saved[test::kGoldSilverScripts[0] + test::kGiveSpecies], 0x19);
  EXPECT_EQ(saved[test::kGoldSilverScripts[1] + test::kGiveSpecies], 0x9B);
  // A name of none: the closest, in kana with the English beside them.
  run = Tavirn({"--set", "1=ピカチュ", "japanese.gbc"});
  // ピカチュ lacks the last character of ピカチュウ. A near miss is refused and not silently taken for the
  // closest name, which is only offered in the message.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ピカチュウ / Pikachu (19)"), std::string::npos) << run.err;
}

TEST_F(CommandLineTest, APolishedCrystalImageShowsItsStartersAndKeepsItsLabInStep) {
  // Both releases go through the same steps. They differ in where the scripts lie and in the
  // names, so what is expected is chosen by `german` and the rest is shared.
  for (const auto release : {test::PolishedRelease::kEnglish, test::PolishedRelease::kGerman}) {
    const bool german = release == test::PolishedRelease::kGerman;
    SCOPED_TRACE(german);
    // The German translation's item names lie elsewhere.
    const std::string holding = german ? "holding 44 (name not known)" : "holding Oran Berry (44)";
    const Bytes image = test::PolishedImageBytes(test::kShippedStarters, release);
    test::WriteFile(dir_.File("polished.gbc"), image);
    Outcome run = Tavirn({"--show", "polished.gbc"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The scripts lie at other addresses in each release but equally far apart: from the first to
    // the second is 0x59 in both, 0x0A4A8F less 0x0A4A36 and 0x0A4929 less 0x0A48D0, and from the
    // second to the third 0x54.
    EXPECT_EQ(run.out, german ? "polished.gbc: Pokémon Polished Crystal 3.2 (German)\n"
                                "Starters at the usual places, 0x0A4A36, 0x0A4A8F and 0x0A4AE3\n"
                                "1  9B  Feurigel  level 5  holding 44 (name not known)\n"
                                "2  9E  Karnimani  level 5  holding 44 (name not known)\n"
                                "3  98  Endivie  level 5  holding 44 (name not known)\n"
                              : "polished.gbc: Pokémon Polished Crystal 3.2\n"
                                "Starters at the usual places, 0x0A48D0, 0x0A4929 and 0x0A497D\n"
                                "1  9B  Cyndaquil  level 5  holding Oran Berry (44)\n"
                                "2  9E  Totodile  level 5  holding Oran Berry (44)\n"
                                "3  98  Chikorita  level 5  holding Oran Berry (44)\n");

    // Pikachu: the first ball's picture, cry and hand-over, Lyra's name of
    // it in the second ball's script, and the checksum; nothing else.
    run = Tavirn({"--set", "1=19", "--update-lab", "polished.gbc"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::uint64_t first = test::PlacesOf(release).lab;
    // One set of distances serves both releases, as only the first script's place differs between
    // them.
    const std::uint64_t second = first + test::kPolishedBallsFromFirst[1];
    // Starts from the image as laid and changes just the bytes named below, so comparing whole
    // files finds a stray write as well as a missing one.
    Bytes expected = image;
    for (std::uint64_t at : {first + test::kPolishedPicture, first + test::kPolishedCry,
                             first + test::kPolishedGive, second + test::kPolishedLyrasName}) {
      expected[at] = 0x19;
    }
    EXPECT_EQ(test::ReadFile(dir_.File("polished.gbc")), test::WithChecksumMoved(image, expected));

    // The hack's own species, by number and by name; its numbers only.
    run =
        Tavirn({"--set", "2=123", "--set", german ? "3=MISMAGIUS" : "3=mismagius", "polished.gbc"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Species here go past FF: 123 is hexadecimal, 291 in decimal, and 101 is 257, so neither fits
    // in a single byte. Cutting them to one would give 23 and 1, which this would catch.
    EXPECT_NE(Tavirn({"--show", "polished.gbc"})
                  .out.find("2  123  Annihilape  level 5  " + holding +
                            "\n3  101  Mismagius  level 5  " + holding + "\n"),
              std::string::npos);
    // Taken after the two saves above, since the refused command must leave what those wrote, not
    // the image as first laid.
    const Bytes before = test::ReadFile(dir_.File("polished.gbc"));
    run = Tavirn({"--set", "1=100", "polished.gbc"});
    EXPECT_EQ(run.status, 1);
    // 100 lies inside the range and is still refused, so checking the two ends alone would not do.
    EXPECT_NE(run.err.find("from 1 to 123 but 100"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadFile(dir_.File("polished.gbc")), before);
  }
}

TEST_F(CommandLineTest, UpdateRivalGivesPolishedCrystalsRivalAndLyraTheNewStarters) {
  const Bytes image = test::PolishedImageWithRival(test::kShippedStarters);
  test::WriteFile(dir_.File("polished.gbc"), image);
  Outcome run = Tavirn({"--show", "polished.gbc"});
  EXPECT_NE(run.out.find("Rival's team found\n"
                         "Rival with ball 1: 9B Cyndaquil level 5, 9C Quilava level 18, "),
            std::string::npos)
      << run.out;
  // Lyra's lines begin with ball 3, then come 1 and 2. They are sought as one piece of text, so
  // their order is checked too.
  EXPECT_NE(run.out.find("Lyra in the lab with ball 3: 98 Chikorita level 5\n"
                         "Lyra in the lab with ball 1: 9B Cyndaquil level 5\n"
                         "Lyra in the lab with ball 2: 9E Totodile level 5\n"),
            std::string::npos)
      << run.out;
  // Pikachu, Bulbasaur and Eevee: his 21 parties and Lyra's three lab
  // parties exactly as an image laid with them holds them.
  run = Tavirn({"--set", "1=pikachu", "--set", "2=1", "--set", "3=85", "--update-lab",
                "--update-rival", "polished.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Only Lyra's battles in the lab follow the new starters; the report must say that the later
  // ones did not, so that nobody expects it.
  EXPECT_NE(run.out.find("her later battles were left as they were"), std::string::npos) << run.out;
  // The image expected is built afresh with the new starters and not by changing the old one, so
  // moves, evolutions and checksum must all come out as the test's own layout has them.
  EXPECT_EQ(test::ReadFile(dir_.File("polished.gbc")),
            test::PolishedImageWithRival({{{0x19, 5}, {0x01, 5}, {0x85, 5}}}));
  // And back: the image as it was, byte for byte.
  run = Tavirn({"--set", "1=9B", "--set", "2=9E", "--set", "3=98", "--update-lab", "--update-rival",
                "polished.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Coming back to the same bytes shows that the update depends on the species asked for and
  // leaves no trace of the one saved between.
  EXPECT_EQ(test::ReadFile(dir_.File("polished.gbc")), image);
}

TEST_F(CommandLineTest, SpeciesByNameInTheImagesLanguageOrEnglish) {
  Bytes german = gold_;
  // The last letter of the game code names the language, D here where the English image has E. The
  // program itself still speaks English.
  test::SetHeader(german, "POKEMON_GLD", "AAUD");
  test::SetNameTable(german, 0x1B0B74 + 5, test::GermanNames());
  test::WriteFile(dir_.File("german.gbc"), german);

  Outcome run = Tavirn({"--show", "german.gbc"});
  EXPECT_NE(run.out.find("1  9B  Feurigel  level 5  holding Berry (AD)\n"
                         "2  9E  Karnimani  level 5  holding Berry (AD)\n"
                         "3  98  Endivie  level 5  holding Berry (AD)\n"),
            std::string::npos)
      << run.out;

  // `sets` is what is typed, `species` what the slots then hold, and `level_2` slot 2's level. In
  // the first row slot 3 is not given and keeps 98, and slot 2 becomes Pikachu at level 12.
  // PANTIMOS and Mr. Mime, German and English, both give 7A. Rows may name the slots in any order
  // and mix names with numbers.
  struct Case {
    std::vector<std::string> sets;
    std::array<std::uint8_t, kSlotCount> species;
    std::uint8_t level_2;
  } cases[] = {
      {{"1=feurigel", "2=Pikachu:12"}, {0x9B, 0x19, 0x98}, 12},
      {{"3=ho-oh", "1=PANTIMOS"}, {0x7A, 0x9E, 0xFA}, 5},
      {{"2=9b", "3=Mr. Mime"}, {0x9B, 0x9B, 0x7A}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets.front());
    // Laid anew for each row, so that a slot the row leaves out holds its shipped species and not
    // the row before's.
    test::WriteFile(dir_.File("german.gbc"), german);
    std::vector<std::string> args;
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.push_back("german.gbc");
    run = Tavirn(args);
    EXPECT_EQ(run.status, 0) << run.err;
    const Bytes saved = test::ReadFile(dir_.File("german.gbc"));
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      EXPECT_EQ(saved[test::kGoldSilverScripts[i] + test::kGiveSpecies], c.species[i]) << i;
    }
    // The level stands in its own byte and must stay 5 where the name came without one.
    EXPECT_EQ(saved[test::kGoldSilverScripts[1] + test::kGiveLevel], c.level_2);
  }

  // Names that fit no species, or two, are refused as every front end
  // refuses them.
  Bytes clash = german;
  // Species 1 now bears the name PIKACHU in the image, while 19 is Pikachu as well, so the name
  // typed fits two and the program must not pick one.
  test::SetNameTable(clash, 0x1B0B74 + 5, {{0x01, "PIKACHU"}});
  test::WriteFile(dir_.File("clash.gbc"), clash);
  // The loop reads args[1] as the value typed and args[2] as the file, so a row must keep the
  // shape of --set, value, file.
  struct Refused {
    std::vector<std::string> args;
    const char* message;
  } refused[] = {
      {{"--set", "1=feurigle", "german.gbc"},
       "Pokémon #1 species: no species is called \"feurigle\". The closest names are Feurigel / "
       "Cyndaquil (9B)"},
      {{"--set", "2=pikachu", "clash.gbc"},
       "Pokémon #2 species: \"pikachu\" names more than one species: Pikachu / Bulbasaur (1) "
       "and Pikachu (19). Give its number instead, such as 1."},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.args[1]);
    // The file named is read before the run and again after it, since the rows use different
    // images.
    const Bytes before = test::ReadFile(dir_.File(r.args[2]));
    run = Tavirn(r.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadFile(dir_.File(r.args[2])), before);
  }
}

TEST_F(CommandLineTest, SetSavesLikeTheWindow) {
  // `slots` is what each slot must hold after the save, and `lab` whether the picture, cry and
  // name follow. The species is typed in hexadecimal and the level in decimal: 9E:50 is species
  // 0x9E at level 50. A part left empty keeps what the image has, so ":30" changes the level
  // alone.
  struct Case {
    std::vector<std::string> args;
    std::array<StarterSlot, kSlotCount> slots;
    bool lab;
  } cases[] = {
      // Only the bytes that change: three, and the checksum's.
      {{"--set", "1=9E:50", "--set", "3=FA"}, {{{0x9E, 50}, {0x9E, 5}, {0xFA, 5}}}, false},
      {{"--set=2=:30"}, {{{0x9B, 5}, {0x9E, 30}, {0x98, 5}}}, false},
      // The lab's three bytes of slot 2, too; slots 1 and 3 held them.
      {{"--update-lab", "--set", "2=1"}, {{{0x9B, 5}, {0x01, 5}, {0x98, 5}}}, true},
      // Held items by name and by number; the level kept where none is given.
      {{"--set", "1=::leftovers", "--set", "2=19:12:92", "--set", "3=:: none "},
       {{{0x9B, 5, 0x92}, {0x19, 12, 0x92}, {0x98, 5, 0x00}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    // Each row starts from the shipped image, so its count of changed bytes does not include an
    // earlier row's.
    test::WriteFile(image_, gold_);
    std::vector<std::string> args = c.args;
    args.push_back("gold.gbc");
    Outcome run = Tavirn(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // As many bytes as changed.
    EXPECT_EQ(run.out,
              "Saved! " +
                  std::to_string(test::ChangedOffsets(gold_, test::ReadFile(image_)).size()) +
                  " bytes written.\n");
    Bytes expected = gold_;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      std::uint64_t script = test::kGoldSilverScripts[i];
      expected[script + test::kGiveSpecies] = c.slots[i].species;
      expected[script + test::kGiveLevel] = c.slots[i].level;
      // A row without an item expects the byte the image had, which `expected` already holds from
      // `gold_`.
      if (c.slots[i].item) expected[script + test::kGiveItem] = *c.slots[i].item;
      if (c.lab) {
        for (std::size_t at : {test::kPictureSpecies, test::kCrySpecies, test::kNameSpecies}) {
          expected[script + at] = c.slots[i].species;
        }
      }
    }
    test::SetChecksum(expected);  // It was right, so it stays right.
    // Compares the whole file, so a write outside the starters' bytes and the checksum fails as
    // well.
    EXPECT_EQ(test::ReadFile(image_), expected);
  }
}

// Each command reads the file afresh, so nothing learned by --show may be relied on in the later
// save.
TEST_F(CommandLineTest, AFileChangedElsewhereKeepsItsChecksumRight) {
  // Shown, then changed by another program (its checksum set right for
  // it), then saved: the checksum is right for the bytes the file holds.
  ASSERT_EQ(Tavirn({"--show", "gold.gbc"}).status, 0);
  Bytes changed = gold_;
  // Flipping bits makes the byte differ whatever it was; setting a fixed value might happen to
  // change nothing.
  changed[0x1000] ^= 0x5A;
  test::SetChecksum(changed);
  test::WriteFile(image_, changed);
  const Outcome run = Tavirn({"--set", "1=19", "gold.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  const Bytes saved = test::ReadFile(image_);
  EXPECT_EQ(saved[test::kGoldSilverScripts[0] + test::kGiveSpecies], 0x19);
  // The other program's byte must survive: the save changes the file as it now is and does not
  // bring back the bytes shown earlier.
  EXPECT_EQ(saved[0x1000], changed[0x1000]);
  EXPECT_EQ(test::StoredChecksum(saved), test::GlobalChecksum(saved));
}

// Gathers the requests that are understood but cannot be carried out, status 1, and checks after
// each that the images are as they were. Two kinds matter most: plain.gbc is refused until --force
// is given, damaged.gbc even then.
TEST_F(CommandLineTest, RefusalsSayWhyAndChangeNothing) {
  Bytes plain = test::PatternBytes(test::kImageSize);
  test::SetStarters(plain, test::kShippedStarters);
  test::WriteFile(dir_.File("plain.gbc"), plain);
  test::WriteFile(dir_.File("zero.gbc"), test::GoldImageBytes({{{0x9B, 5}, {0x00, 5}, {0x98, 5}}}));
  // English Crystal with its scripts damaged: the Gold places hold a
  // script of another kind.
  Bytes damaged = test::CrystalImageBytes(test::kShippedStarters);
  // One wrong byte, at the start of the second script, is enough: the program must refuse the
  // image as a whole and not save the two slots that still look right.
  damaged[test::kCrystalScripts[1]] = 0x00;
  test::WriteFile(dir_.File("damaged.gbc"), damaged);
  // Shared by the last three rows, as neither --force nor --patch may change the answer for this
  // image.
  const char* cannot =
      "tavirn: Tavirn cannot find the starters in \"damaged.gbc\", so it cannot "
      "change it. Nothing was saved.";
  // `message` need only be part of what is printed, so rows give the piece that tells one refusal
  // from another. Where two values are wrong, as in 1=1:256 with 3=0, the row looks for the first.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--set", "1=100", "gold.gbc"},
       "tavirn: Nothing was saved. Correct these values, then run the command again:\n"
       "Pokémon #1 species: \"100\" is no species number: give a hexadecimal number from 1 to "
       "FF, in either case and with or without leading zeros, 0x or $ before it (9B, 9b, 09B, "
       "0x9B or $9B), or the species' name."},
      {{"--set", "1=1:256", "--set", "3=0", "gold.gbc"}, "Pokémon #1 level \"256\""},
      {{"--set", "2=::bicycle", "gold.gbc"},
       "Pokémon #2 held item \"bicycle\": Bicycle (7) is a key item"},
      {{"--set", "1=::berries", "gold.gbc"},
       "Pokémon #1 held item \"berries\": no item is called \"berries\". The closest names are "
       "Berry (AD)"},
      // Numbers that name no creature: the game would hand over a glitch.
      {{"--set", "3=FC:255", "gold.gbc"},
       "Pokémon #3 species \"FC\": FC names no creature in this image, so the game would hand "
       "over a glitch. Choose a species from 1 to FB, or FD for an egg"},
      {{"--set", "2=FF", "gold.gbc"},
       "Pokémon #2 species \"FF\": FF ends the party's list of species in the game"},
      {{"--set", "2=0xfe", "gold.gbc"}, "FE names no creature in this image"},
      {{"--set", "1=1", "zero.gbc"}, "A slot not given with --set keeps what the image holds"},
      {{"--set", "1=1", "plain.gbc"}, "Add --force to write there anyway."},
      {{"--update-lab", "--force", "plain.gbc"}, "cannot update the lab's picture, cry and name"},
      {{"--show", "missing.gbc"},
       "tavirn: Could not open \"missing.gbc\": No such file or directory. Check the file's "
       "name and folder, then run the command again."},
      {{"--set", "1=1", "."}, "Is a directory"},
      {{"--set", "1=1", "--patch", "gold.bps", "plain.gbc"}, "Add --force"},
      {{"--set", "1=1", "damaged.gbc"}, cannot},
      {{"--set", "1=1", "--force", "damaged.gbc"}, cannot},
      {{"--set", "1=1", "--force", "--patch", "gold.bps", "damaged.gbc"}, cannot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    Outcome run = Tavirn(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the program's name. Looking for it anywhere would also accept it later in the
    // text.
    EXPECT_EQ(run.err.rfind("tavirn: ", 0), 0u) << run.err;
    // "choose" belongs to the window's wording, where files are chosen in dialogs; finding it here
    // would mean the wrong audience's text was printed. The search minds case, so "Choose a
    // species" in the row for FC does not trip it.
    EXPECT_EQ(run.err.find("choose"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // The images are compared after each row, whichever file it named, so a write to the wrong one
    // is noticed too.
    EXPECT_EQ(test::ReadFile(image_), gold_);
    EXPECT_EQ(test::ReadFile(dir_.File("plain.gbc")), plain);
    EXPECT_EQ(test::ReadFile(dir_.File("damaged.gbc")), damaged);
    // A refused --patch must not leave an empty or half-written patch behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("gold.bps")));
  }
  // Nothing there is shown as the starters.
  Outcome shown = Tavirn({"--show", "damaged.gbc"});
  // A damaged image is no failure for --show, which only reports it; a save of the same file gives
  // 1.
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out,
            "damaged.gbc: Pokémon Crystal (English)\nTavirn cannot find the starters in "
            "this image, so it cannot change it\n");
  // Agreed to, the save at the usual places goes ahead.
  Outcome run = Tavirn({"--set", "1=1", "--force", "plain.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The first slot's species: 0x30 past 0x1800C6, the first of the usual places.
  EXPECT_EQ(test::ReadFile(dir_.File("plain.gbc"))[0x1800F6], 0x01);
}

TEST_F(CommandLineTest, PatchWritesThePatchInsteadOfTheImage) {
  // The ending picks the format and may be in capitals, hence one name of each kind.
  for (const char* patch : {"out.bps", "out.IPS"}) {
    SCOPED_TRACE(patch);
    Outcome run = Tavirn({"--set", "1=9E:50", "--update-lab", "--patch", patch, "gold.gbc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Patch saved as \"" + std::string(patch) + "\". \"gold.gbc\" was not changed.\n");
    EXPECT_EQ(test::ReadFile(image_), gold_);

    // The image the patch must lead to, built from the original by hand: four places take the
    // species, one the level, and the checksum is set last, over the finished bytes.
    Bytes expected = gold_;
    for (std::size_t at :
         {test::kPictureSpecies, test::kCrySpecies, test::kNameSpecies, test::kGiveSpecies}) {
      expected[test::kGoldSilverScripts[0] + at] = 0x9E;
    }
    expected[test::kGoldSilverScripts[0] + test::kGiveLevel] = 50;
    test::SetChecksum(expected);
    Bytes written = test::ReadFile(dir_.File(patch));
    auto applied =
        patch[4] == 'b' ? test::ApplyBps(gold_, written) : test::ApplyIps(gold_, written);
    // The patch is judged by applying it and not by its own bytes, so it may encode the change in
    // whatever way it likes. As the checksum was set in `expected`, the patch must carry that
    // change as well.
    EXPECT_EQ(applied, expected);
  }
}

TEST_F(CommandLineTest, WithoutOptionsOnlyTheWindowProgramOpensAWindow) {
  // The same tests run for either program. The one with a window would try to open it here, so
  // there is nothing to check for it.
  if (Program() != "tavirn-cli") GTEST_SKIP() << "the window program opens its window";
  // Without options and with a file alone: both ask for a window. The first list is spelled out
  // with its type because the loop takes the type of its elements from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"gold.gbc"}}) {
    Outcome run = Tavirn(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("tavirn-cli has no window"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Status 2 is for a command line that makes no sense as written, status 1 for one that does but
// cannot be carried out. Scripts can tell them apart, so a row belongs here only if the mistake
// shows without reading the image.
TEST_F(CommandLineTest, MistakesInTheCommandLineAreStatusTwo) {
  // Some rows differ by little from what is allowed: "1=" and "1=9B:" end where a value must
  // follow, although an empty species before a colon, as in "2=:30", is fine.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--set", "4=1", "gold.gbc"}, "with SLOT 1, 2 or 3"},
      {{"--set", "1", "gold.gbc"}, "write SLOT=SPECIES"},
      {{"--set", "1=", "gold.gbc"}, "write SLOT=SPECIES"},
      {{"--set", "1=9B:", "gold.gbc"}, "write SLOT=SPECIES"},
      {{"--set"}, "--set needs a slot and a value"},
      {{"--set", "1=1", "--set", "1=2", "gold.gbc"}, "Slot 1 is given more than once"},
      {{"--set", "1=1"}, "Name the image"},
      {{"--set", "1=1", "gold.gbc", "other.gbc"}, "Name one image only"},
      {{"--show", "--set", "1=1", "gold.gbc"}, "--show only shows"},
      {{"--show", "--update-rival", "gold.gbc"}, "--show only shows"},
      {{"--patch", "out.bps", "gold.gbc"}, "there is nothing to change"},
      {{"--force", "gold.gbc"}, "there is nothing to change"},
      {{"--set", "1=1", "--patch", "out.txt", "gold.gbc"}, "must end in .bps or .ips"},
      {{"--bogus", "gold.gbc"}, "Unknown option \"--bogus\""},
      {{"--show=yes", "gold.gbc"}, "Unknown option \"--show=yes\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    Outcome run = Tavirn(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The hint names the program that was run, tavirn or tavirn-cli, so that it can be typed as it
    // stands.
    EXPECT_NE(run.err.find("Try \"" + Program() + " --help\""), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadFile(image_), gold_);
  }
}

TEST_F(CommandLineTest, HelpAndVersion) {
  Outcome help = Tavirn({"--help"});
  EXPECT_EQ(help.status, 0);
  // The usage lines say tavirn in either program, unlike the hint after a mistake, which names the
  // one that was run.
  for (const char* text :
       {"Usage: tavirn [FILE]", "--show", "--set SLOT=SPECIES[:LEVEL[:ITEM]]", "--update-lab",
        "--update-rival", "--patch OUT", "--force",
        "Exit status:", "tavirn --set 1=9E:50 --set 3=FA --update-lab gold.gbc"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(Tavirn({"-h"}).out, help.out);
  Outcome version = Tavirn({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Tavirn 1.00\n");
}

// Columns a line takes in a terminal: kana, kanji and full-width forms two.
std::size_t TerminalColumns(const std::string& line) {
  // Each character is counted once, at its first byte. ワニノコ is twelve bytes, four characters
  // starting with E3, and so eight columns; an é starts with C3 and takes one. Characters of four
  // bytes are counted as one column, so this is no general measure of width.
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if ((byte & 0xC0) == 0x80) continue;  // Inside a character.
    // Three bytes of UTF-8 from E3 on: U+3000 and beyond.
    columns += byte >= 0xE3 && byte < 0xF0 ? 2 : 1;
  }
  return columns;
}

TEST_F(CommandLineTest, HelpSpeaksTheEnvironmentsLanguage) {
  // What a command takes is named in the language's words, as its own
  // manual pages name it.
  struct Case {
    const char* language;
    // Pieces of the help to be found as they stand. The line breaks and leading spaces in them
    // count: they show that an option or a heading has its line to itself.
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"de_DE.UTF-8",
       {"Aufruf: tavirn [DATEI]", "\nOptionen:\n", "\nRückgabewert:\n", "Gibt die Version aus.",
        "Karnimani", "  --set PLATZ=ART[:LEVEL[:ITEM]]\n", "  --patch PATCH\n"}},
      {"fr_FR.UTF-8",
       {"Utilisation\u00a0: tavirn [FICHIER]", "\nOptions\u00a0:\n", "Affiche cette aide.",
        "  --set EMPLACEMENT=ESPÈCE[:NIVEAU[:OBJET]]\n",
        // A synopsis too long for its line goes on below.
        "\n              tavirn --set EMPLACEMENT=ESPÈCE[:NIVEAU[:OBJET]]...\n"
        "                  [OPTION]... ROM\n"}},
      {"es_ES.UTF-8",
       {"Uso: tavirn [ARCHIVO]", "\nOpciones:\n", "Muestra la versión.",
        "  --set POSICIÓN=ESPECIE[:NIVEL[:OBJETO]]\n"}},
      {"it_IT.UTF-8",
       {"Uso: tavirn [FILE]", "\nOpzioni:\n", "Mostra questo aiuto.",
        "  --set POSIZIONE=SPECIE[:LIVELLO[:STRUMENTO]]\n"}},
      {"ja_JP.UTF-8",
       {"使い方: tavirn [ファイル]", "\n        tavirn --show [--json] ROM\n", "\nオプション:\n",
        "ワニノコ", "  --set 枠=種類[:レベル[:どうぐ]]\n"}},
  };
  for (const Case& c : cases) {
    const Outcome help = Tavirn({"--help"}, nullptr, c.language);
    EXPECT_EQ(help.status, 0) << c.language;
    for (const std::string& text : c.texts) {
      EXPECT_NE(help.out.find(text), std::string::npos) << c.language << ": " << text;
    }
    // The options and the commands stand as they are typed.
    for (const char* typed :
         {"  --update-rival\n", "  tavirn --set 2=:30 --patch level30.bps crystal.gbc\n"}) {
      // Option names and example commands must not be translated, or copying them from the help
      // would fail.
      EXPECT_NE(help.out.find(typed), std::string::npos) << c.language << ": " << typed;
    }
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      // Columns are counted and not bytes: a line of 39 kana is 117 bytes long but takes 78
      // columns, so it still fits.
      EXPECT_LE(TerminalColumns(line), 79u) << c.language << ": " << line;
    }
  }
  // Japanese breaks between characters, never before a closing mark.
  const std::string japanese = Tavirn({"--help"}, nullptr, "ja_JP.UTF-8").out;
  // A line carried on starts with six spaces, so a full stop or comma right after them would stand
  // at the head of a line, which Japanese setting avoids.
  EXPECT_EQ(japanese.find("\n      。"), std::string::npos);
  EXPECT_EQ(japanese.find("\n      、"), std::string::npos);
}

TEST_F(CommandLineTest, SpeciesNumbersAsPeopleWriteThem) {
  // Ways of writing the same kind of value: leading zeros, 0x or $ before it, either case, blanks
  // around it. The last is a name with the curved apostrophe, U+2019, which a keyboard or a web
  // page may put in place of the straight one.
  struct Case {
    const char* typed;
    std::uint8_t species;
  } cases[] = {{"01", 0x01},  {"019", 0x19},  {"0x9E", 0x9E},           {"0x9e", 0x9E},
               {"$FA", 0xFA}, {" 9b ", 0x9B}, {"Farfetch\u2019d", 0x53}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::WriteFile(image_, gold_);
    // Made a std::string first, as two plain character pointers cannot be added.
    Outcome run = Tavirn({"--set", std::string("2=") + c.typed, "gold.gbc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::ReadFile(image_)[test::kGoldSilverScripts[1] + test::kGiveSpecies], c.species);
  }
  Outcome run = Tavirn({"--set", "2=nidoran", "gold.gbc"});
  EXPECT_EQ(run.status, 1);
  // The name without its sign fits both species, so the message lists each with its sign and
  // number, and the person can give the number instead.
  EXPECT_NE(run.err.find("\"nidoran\" names more than one species: Nidoran\u2640 (1D) and "
                         "Nidoran\u2642 (20)."),
            std::string::npos)
      << run.err;
}

TEST_F(CommandLineTest, ASaveWithNothingToChangeWritesNothing) {
  // A time long past, so that any write would show.
  const struct timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
  // Done after SetUp has written the file, since that write would set the time anew. The two
  // entries are the times of last access and last change.
  ASSERT_EQ(::utimensat(AT_FDCWD, image_.c_str(), old_times, 0), 0);
  Outcome run = Tavirn({"--set", "1=9B", "gold.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\"gold.gbc\" already holds these values, so nothing was written.\n");
  // With --update-lab the lab's bytes are compared too; they already name 9B, so there is still
  // nothing to put in a patch.
  run = Tavirn({"--set", "1=9B:5", "--update-lab", "--patch", "same.bps", "gold.gbc"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\"gold.gbc\" already holds these values, so no patch was written.\n");
  // An empty patch would be of no use to anyone, so no file may appear, not even one without
  // changes.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("same.bps")));
  EXPECT_EQ(test::ReadFile(image_), gold_);
  struct stat info {};
  ASSERT_EQ(::stat(image_.c_str(), &info), 0);
  // Equal bytes alone would not show this, as writing the same bytes again leaves them equal; the
  // time of last change would move.
  EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
}

TEST_F(CommandLineTest, OutputThatCannotBeWrittenIsAFailure) {
  // On Linux this device opens like a file, but each write to it fails for want of space, which
  // stands in for a full disk. The program must notice that its output was lost and not end with
  // 0.
  Outcome run = Tavirn({"--show", "gold.gbc"}, "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tavirn: Could not write the output: No space left on device. Send the output where "
            "it can be written, then run the command again.\n");
  // A save is done before its report is written: the message says so.
  run = Tavirn({"--set", "1=19", "gold.gbc"}, "/dev/full");
  // Status 1 here does not mean that nothing happened. The message has to say that the image was
  // saved, or the person might run the command again.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tavirn: Could not write the output: No space left on device. The image was saved "
            "all the same.\n");
  // Proves the message true: species 19 is in the file although the report of it was lost.
  EXPECT_EQ(test::ReadFile(image_)[test::kGoldSilverScripts[0] + test::kGiveSpecies], 0x19);
}

}  // namespace
}  // namespace tavirn
