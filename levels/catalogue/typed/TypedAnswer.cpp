/*
 * Judges typed whole numbers and keeps digits in pictures in step with the language. Pressing OK
 * leads through CheckAnswer to RightAnswer or WrongAnswer, and the first accepted answer swaps the
 * picture to its solved state. The case folding at the end works on single code points, for levels
 * that compare typed names.
 */
#include "levels/catalogue/typed/TypedAnswer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/Utf8.h"
#include "localization/Localization.h"

void TypedNumberLevel::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { CheckAnswer(); });
  resultAnswer = Number();
}

void TypedNumberLevel::RightAnswer() {
  // Sampled before the base call, so the picture changes only on the call that actually solves the
  // level, not on repeated right answers.
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (first && IsSolved()) typed::ShowSolved(showOnRight.get(), hideOnRight.get());
}

void TypedNumberLevel::CheckAnswer() {
  const std::string text = inputField ? inputField->text : std::string();
  int typed = 0;
  // Text that does not parse as a number takes the same path as a wrong number.
  if (text.empty() || !ParseAnswer(text, &typed)) {
    WrongAnswer();
    return;
  }
  if (typed == resultAnswer) RightAnswer();
  else WrongAnswer();
}

void TypedDigits::Start() {
  LocalizeBehaviour::Start();
  OnLocalize();
}

void TypedDigits::OnLocalize() {
  tv::Text* label = GetComponent<tv::Text>();
  if (!label) return;
  // The authored text is saved once, before SetText overwrites it. Later language changes convert
  // from that copy, so the Latin digits can come back after Persian ones were shown.
  if (!*captured_) {
    *authored_ = label->text;
    *captured_ = true;
  }
  label->SetText(Localization::IsPersian() ? tv::ToPersianDigits(*authored_) : *authored_);
}

void TypedDigitArt::Start() {
  LocalizeBehaviour::Start();
  OnLocalize();
}

void TypedDigitArt::OnLocalize() {
  const bool persianDigits = Localization::IsPersian();
  if (latin) latin->SetActive(!persianDigits);
  if (persian) persian->SetActive(persianDigits);
}

namespace typed {

void ShowSolved(tv::GameObject* show, tv::GameObject* hide) {
  if (hide) hide->SetActive(false);
  if (show) show->SetActive(true);
}

namespace {

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c == U'\u00B5') return U'\u039C';                                  // micro sign -> Mu
  if ((c >= U'\u00E0' && c <= U'\u00FE') && c != U'\u00F7') return c - 0x20;
  if (c == U'\u00FF') return U'\u0178';
  if (c >= U'\u0100' && c <= U'\u017F') {                                // Latin Extended-A
    // In these two ranges capitals have odd codes, so U+013A goes to U+0139; elsewhere in the
    // block they are even, and U+0101 goes to U+0100.
    const bool oddPairs = (c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017E');
    // The exceptions must come before the parity rule, which would turn dotless i into the dotted
    // capital U+0130.
    if (c == U'\u0131') return U'I';                                     // dotless i
    if (c == U'\u017F') return U'S';                                     // long s
    if (c == U'\u0138' || c == U'\u0149') return c;                      // kra, n preceded by apostrophe
    if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  // Must precede the Greek range below, where subtracting 0x20 would give U+03A2, which is no
  // letter. Both small sigmas thus share one capital.
  if (c == U'\u03C2') return U'\u03A3';                                  // final sigma
  if (c == U'\u03AC') return U'\u0386';                                  // Greek with tonos
  // For example, U+03AD becomes U+0388.
  if (c >= U'\u03AD' && c <= U'\u03AF') return c - 0x25;
  if (c == U'\u03CC') return U'\u038C';
  if (c == U'\u03CD' || c == U'\u03CE') return c - 0x3F;
  if (c >= U'\u03B1' && c <= U'\u03C9') return c - 0x20;                 // Greek
  if (c >= U'\u0430' && c <= U'\u044F') return c - 0x20;                 // Cyrillic
  if (c >= U'\u0450' && c <= U'\u045F') return c - 0x50;
  return c;
}

}  // namespace

// One code point maps to one code point, so the length in characters stays the same and a sharp s
// is not expanded to SS.
std::string UpperCase(const std::string& text) {
  std::u32string s = tv::Utf8Decode(text);
  for (char32_t& c : s) c = Upper(c);
  return tv::Utf8Encode(s);
}

}  // namespace typed

TOLVARY_COMPONENT(TypedNumberLevel, BaseLevel,
    TV_FIELDS(btOK, inputField, showOnRight, hideOnRight)
    TV_METHODS(CheckAnswer));
TOLVARY_COMPONENT(TypedDigits, LocalizeBehaviour);
TOLVARY_COMPONENT(TypedDigitArt, LocalizeBehaviour, TV_FIELDS(latin, persian));
