/*
 * Runs a text field: focus, typing, filtering and the blinking caret. A click focuses the field
 * and turns text input on; Update then feeds the frame's input through Type and Backspace, which
 * change the text, refresh the display and raise onValueChanged. Return, a press elsewhere or the
 * loss of interactability ends the edit through DeactivateInputField, which raises onEndEdit. The
 * shared Focused reference and each field's own focused flag must change together, so that one
 * field at a time owns the text input.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace tv {

namespace {

// ReadField casts the index to InputContentType, so the order here must follow the enum's values.
const char* const kTypeNames[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                  "Name",     "EmailAddress",  "Password",      "Pin"};

Ref<InputField>& Focused() {
  static Ref<InputField> f;
  return f;
}

// Maps a digit to its ASCII form, so 0x06F5 becomes '5'. Zero means not a digit and cannot be
// confused with '0', which is 0x30.
char32_t AsciiDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return c;
  if (c >= 0x06F0 && c <= 0x06F9) return U'0' + (c - 0x06F0);  // Persian
  if (c >= 0x0660 && c <= 0x0669) return U'0' + (c - 0x0660);  // Arabic-Indic
  return 0;
}

}  // namespace

template <> bool ReadField<InputContentType>(const Json& j, InputContentType& out, LoadContext& ctx) {
  if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 8) {
    out = static_cast<InputContentType>(j.get<int>());
    return true;
  }
  if (j.is_string())
    for (int i = 0; i <= 8; ++i)
      if (j.get<std::string>() == kTypeNames[i]) {
        out = static_cast<InputContentType>(i);
        return true;
      }
  ctx.Error("expected a content type (\"Standard\", \"IntegerNumber\", \"DecimalNumber\", ... or 0..8)");
  return false;
}

// Judges one character against the text before it: a minus is taken only at the start, a decimal
// separator only once. Separators are stored as '.', so "1,5" becomes "1.5" and a second comma is
// refused.
bool InputField::Accepts(const std::string& current, char32_t c, char32_t* mapped) const {
  *mapped = c;
  if (c < 0x20 || c == 0x7F) return false;  // control characters, newlines
  switch (contentType) {
    case InputContentType::IntegerNumber:
    case InputContentType::DecimalNumber:
    case InputContentType::Pin: {
      if (char32_t d = AsciiDigit(c)) {
        *mapped = d;
        return true;
      }
      if (contentType == InputContentType::Pin) return false;
      if ((c == U'-' || c == 0x2212) && current.empty()) {
        *mapped = U'-';
        return true;
      }
      if (contentType == InputContentType::DecimalNumber && (c == U'.' || c == 0x066B || c == U',') &&
          current.find('.') == std::string::npos) {
        *mapped = U'.';
        return true;
      }
      return false;
    }
    case InputContentType::Alphanumeric:
      if (char32_t d = AsciiDigit(c)) {
        *mapped = d;
        return true;
      }
      return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    default:
      return true;
  }
}

// Each character is tested against the result so far. Refused ones are skipped and don't count
// towards the limit: an integer field with limit 4 holding "12" and given "3a45" ends as "1234". A
// limit of zero or less means none.
std::string InputField::Filtered(const std::string& current, const std::string& add) const {
  std::string out = current;
  size_t count = Utf8Length(out);
  size_t pos = 0;
  char32_t c;
  while (Utf8Next(add, &pos, &c)) {
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    char32_t m;
    if (!Accepts(out, c, &m)) continue;
    Utf8Append(&out, m);
    ++count;
  }
  return out;
}

bool InputField::isFocused() const { return rt_->focused; }

void InputField::ActivateInputField() {
  if (rt_->focused || !IsInteractable() || readOnly) return;
  // The other field ends its edit, onEndEdit included, before this one takes the focus.
  if (InputField* other = Focused().get(); other && other != this) other->DeactivateInputField();
  Focused().Reset(this);
  rt_->focused = true;
  rt_->blinkStart = Time::unscaledTime;
  // Lets Update tell the press of this frame from a later one outside the field.
  rt_->focusFrame = static_cast<int>(Time::frameCount);
  Input::SetTextInputActive(true);
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!rt_->focused) return;
  rt_->focused = false;
  if (Focused().get() == this) {
    Focused().Reset();
    Input::SetTextInputActive(false);
  }
  UpdateCaret();
  // Raised last, when the focus is already released, so a handler can activate another field or
  // call this method again without harm.
  onEndEdit.Invoke(EventArg(text));
}

// Filters from an empty start, so text set by code obeys the content type and limit just as typed
// text does.
void InputField::SetTextWithoutNotify(const std::string& s) {
  text = Filtered("", s);
  UpdateDisplay();
}

void InputField::SetText(const std::string& s) {
  std::string before = text;
  SetTextWithoutNotify(s);
  if (text != before) onValueChanged.Invoke(EventArg(text));
}

bool InputField::Type(const std::string& utf8) {
  std::string next = Filtered(text, utf8);
  if (next == text) return false;
  text = next;
  rt_->blinkStart = Time::unscaledTime;
  UpdateDisplay();
  onValueChanged.Invoke(EventArg(text));
  return true;
}

void InputField::Backspace() {
  if (text.empty()) return;
  std::u32string u = Utf8Decode(text);
  // Works on code points, so a character of several UTF-8 bytes goes as a whole.
  u.pop_back();
  text = Utf8Encode(u);
  rt_->blinkStart = Time::unscaledTime;
  UpdateDisplay();
  onValueChanged.Invoke(EventArg(text));
}

bool InputField::TryGetInt(int* out) const { return ParseInt(text, out); }

void InputField::OnPointerClick(PointerEventData& e) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // onEndEdit is not raised on this path.
  if (rt_->focused) {  // hidden or destroyed: give the keyboard back without ending an edit
    rt_->focused = false;
    if (Focused().get() == this) {
      Focused().Reset();
      Input::SetTextInputActive(false);
    }
  }
  UpdateCaret();
}

void InputField::OnDestroy() {
  if (Focused().get() == this) {
    Focused().Reset();
    Input::SetTextInputActive(false);
  }
}

void InputField::Update() {
  Selectable::Update();
  Runtime& r = *rt_;
  if (!r.focused) return;
  if (!IsInteractable() || readOnly) {
    DeactivateInputField();
    return;
  }
  // Typed text goes in before Return is looked at, so characters arriving in the same frame are
  // part of the text given to onEndEdit.
  if (!Input::inputString.empty()) Type(Input::inputString);
  if (Input::GetKeyDown(Key::Backspace)) Backspace();
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
    DeactivateInputField();
    return;
  }
  // A press somewhere else ends the edit (not the press that focused it).
  if (Input::GetMouseButtonDown(0) && r.focusFrame != static_cast<int>(Time::frameCount)) {
    Vec3 w = Renderer::Instance().LogicalScreenToWorld(Input::mousePosition);
    if (!transform()->ContainsWorldPoint(w)) DeactivateInputField();
  }
}

// Refreshes every frame, so a direct write to the text field shows without a call to SetText.
void InputField::LateUpdate() {
  UpdateDisplay();
  UpdateCaret();
}

// One hook shared by all fields. It changes only what is shown; text keeps the unconverted string.
std::function<std::string(const std::string&)>& InputField::DisplayText() {
  static std::function<std::string(const std::string&)> display;
  return display;
}

void InputField::UpdateDisplay() {
  if (Text* t = textComponent.get()) {
    std::string shown = text;
    // One star per code point; passwords are never passed to the display hook.
    if (contentType == InputContentType::Password) shown.assign(Utf8Length(text), '*');
    else if (DisplayText()) shown = DisplayText()(text);
    if (t->text != shown) t->text = shown;
  }
  if (Graphic* p = placeholder.get()) {
    bool show = text.empty();
    // A placeholder on the field's own object is left alone, since hiding it would switch the
    // field off.
    if (p->gameObject()->activeSelf() != show && p->gameObject() != gameObject()) p->gameObject()->SetActive(show);
  }
}

void InputField::UpdateCaret() {
  Runtime& r = *rt_;
  Text* t = textComponent.get();
  if (!t) return;
  GameObject* caret = r.caret.get();
  if (!caret && r.focused) {
    // Takes over a child already named Caret instead of adding a second one.
    if (Transform* existing = t->transform()->Find("Caret")) caret = existing->gameObject();
    else {
      caret = GameObject::Create("Caret", t->transform(), true);
      Image* img = caret->AddComponent<Image>();
      // Otherwise the caret could catch presses meant for the field.
      img->raycastTarget = false;
    }
    r.caret.Reset(caret);
  }
  if (!caret) return;
  float period = caretBlinkRate > 0 ? 1.f / caretBlinkRate : 0;
  // Lit for the first half of each period: a rate of 2 gives 0.5 s, 0.25 s of it on. Typing
  // restarts the period, so the caret shows right after a key; a rate of zero or less keeps it
  // lit.
  bool on = r.focused && isActiveAndEnabled() &&
            (period <= 0 || std::fmod(Time::unscaledTime - r.blinkStart, period) < period * 0.5f);
  if (caret->activeSelf() != on) caret->SetActive(on);
  if (!on) return;
  if (auto* img = caret->GetComponent<Image>()) img->color = caretColor;
  Rect cr = t->EndCaretRect();
  Rect tr = t->transform()->rect();
  Transform* ct = caret->transform();
  ct->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  ct->SetPivot({0.5f, 0.5f});
  ct->SetSizeDelta({caretWidth, cr.height});
  float half = caretWidth * 0.5f;
  // Keeps the whole caret inside the text rect: with width 2 and a rect from -50 to 50, its centre
  // stays within -49 and 49.
  float x = tr.width > caretWidth ? Clamp(cr.x + half, tr.x + half, tr.x + tr.width - half) : cr.x;
  // The caret is anchored to the middle of the text rect, so the rect's centre is subtracted.
  ct->SetAnchoredPosition({x - tr.center().x, cr.y + cr.height * 0.5f - tr.center().y});
}

}  // namespace tv

TOLVARY_COMPONENT(tv::InputField, tv::Selectable,
    TV_FIELDS(textComponent, placeholder, text, characterLimit, contentType, readOnly, caretColor,
        caretWidth, caretBlinkRate, onValueChanged, onEndEdit)
    TV_METHODS(ActivateInputField, DeactivateInputField, SetText));
