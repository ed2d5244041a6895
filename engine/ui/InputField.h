// A text entry box. A click focuses it (and turns on the phone's keyboard: Input's text
// mode); while focused, text typed that frame (Input::inputString) is added at the end,
// Backspace removes the last character, Return ends the edit. A press elsewhere also ends it.
// The typed text is shown by `textComponent`, `placeholder` shows while it is empty, and a
// blinking caret follows the last character.
//
// Content types filter what may be typed: IntegerNumber takes digits and a leading minus,
// DecimalNumber one decimal point as well, Pin digits only, Alphanumeric Latin letters and
// digits. Persian and Arabic-Indic digits from a Persian keyboard count as digits in the
// number types and are stored as 0-9, so "۱۲" typed into a number field reads 12.
// characterLimit (> 0) caps the number of characters.
//
// onValueChanged gets the text after every change; onEndEdit gets it when editing ends.
// How the text is shown can be changed for every field at once (DisplayText): the game writes
// the digits in the player's script while `text` keeps what was typed.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Events.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tv {

enum class InputContentType {
  Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
  Name = 5, EmailAddress = 6, Password = 7, Pin = 8,
};
template <> bool ReadField<InputContentType>(const Json& j, InputContentType& out, LoadContext& ctx);

class InputField : public Selectable, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  std::string text;
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  bool readOnly = false;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  float caretWidth = 4;          // canvas units
  float caretBlinkRate = 0.85f;  // blinks a second
  EventList onValueChanged;
  EventList onEndEdit;

  InputField() { pressedScale = 1; }

  bool isFocused() const;
  void ActivateInputField();
  // Ends the edit (onEndEdit) and gives up the keyboard.
  void DeactivateInputField();
  // Sets the text by code (filtered like typing; onValueChanged when it changed).
  void SetText(const std::string& s);
  void SetTextWithoutNotify(const std::string& s);
  // Types characters as the keyboard would (filtered, limited); true if any was taken.
  bool Type(const std::string& utf8);
  void Backspace();
  // The text as a whole number (any digit script); false when it is not one.
  bool TryGetInt(int* out) const;
  // Whether the content type takes this character at this point of the text (ASCII digits
  // after normalising); *mapped is the character stored.
  bool Accepts(const std::string& current, char32_t c, char32_t* mapped) const;
  // What every field shows for its text (none: the text as it is). Followed every frame.
  static std::function<std::string(const std::string&)>& DisplayText();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void UpdateDisplay();
  void UpdateCaret();
  std::string Filtered(const std::string& current, const std::string& add) const;
  struct Runtime {
    bool focused = false;
    double blinkStart = 0;
    int focusFrame = -1;
    Ref<GameObject> caret;
  };
  RuntimeOnly<Runtime> rt_;
};

}  // namespace tv
