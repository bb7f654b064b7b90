#pragma once

#include "engine/base/objects/object.hpp"

#include <vector>

namespace Fenwyr {

namespace Engine {
class Button;
class Dropdown;
class Graphic;
class Image;
class InputField;
class Label;
class Node;
class ScrollView;
class Slider;
class Toggle;
} // namespace Engine

// The engine has one control of each kind for plain and rich text alike, so views hold the controls themselves.
using TextWrapper = Engine::Label;
using InputFieldWrapper = Engine::InputField;
using DropdownWrapper = Engine::Dropdown;

// The parts that a view is wired to. Each may be left empty.
using TextRef = Engine::Ref<TextWrapper>;
using InputFieldRef = Engine::Ref<InputFieldWrapper>;
using DropdownRef = Engine::Ref<DropdownWrapper>;
using ImageRef = Engine::Ref<Engine::Image>;
using ButtonRef = Engine::Ref<Engine::Button>;
using ToggleRef = Engine::Ref<Engine::Toggle>;
using SliderRef = Engine::Ref<Engine::Slider>;
using NodeRef = Engine::Ref<Engine::Node>;
using NodeList = std::vector<NodeRef>;

} // namespace Fenwyr
