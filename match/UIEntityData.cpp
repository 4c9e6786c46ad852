/*
 * Hands the type id to the base and keeps the host form.
 */
#include "match/UIEntityData.h"

namespace Vorn::Main {

UIEntityData::UIEntityData(AttachEntityUI* parent, int typeId) : Vorn::EntityData(typeId), Parent(parent) {}

}  // namespace Vorn::Main
