#pragma once

#include "ui/framework/wrappers.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::UI {

/// Lower case and trimmed, as categories are compared.
std::string CategoryKey(std::string_view category);
void NormaliseCategories(std::vector<std::string>& categories);
/// True for an empty filter.
bool IsInCategories(const std::vector<std::string>& normalisedCategories, std::string_view category);
/// A whole number typed into the field; 1 without a field or a number.
int AmountTyped(const InputFieldWrapper* field);

} // namespace Fenwyr::UI
