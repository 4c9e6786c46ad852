/*
 * Defines the row interface's virtual destructor out of line, as the default one.
 */
#include "engine/app/DataRowBase.h"

namespace engine {

DataRowBase::~DataRowBase() = default;

}  // namespace engine
