/*
 * Turns the JSON text of a reply into a typed object chosen by the command name and stores it in
 * the request. It also passes new requests on to the command service. Derived handlers can
 * override each step.
 */
#include "framework/net/CommandDelegate.h"

#include "framework/ClassFactory.h"
#include "framework/VornArray.h"
#include "framework/VornDictionary.h"
#include "framework/VornIntValue.h"
#include "framework/VornStringValue.h"
#include "framework/net/CommandService.h"
#include "framework/net/NetData.h"
#include "framework/net/NoticeData.h"
#include "framework/net/VornCondition.h"
#include "framework/net/VornMail.h"

namespace Vorn {

namespace {

// The decoded value as a shared object (ResponseData must be copyable); empty when the text is
// not a JSON object.
template <class T> std::any Decode(const std::string& data) {
  // The result is held as std::shared_ptr<T>, so a reader must any_cast to exactly that type, not
  // to T.
  std::unique_ptr<T> value = ClassFactory::GetClassByName<T>(data);
  if (!value) return {};
  return std::shared_ptr<T>(std::move(value));
}

}  // namespace

CommandDelegate::~CommandDelegate() {
  // Only the installed handler clears the pointer, so destroying a replaced one leaves its
  // successor in place.
  if (sDelegate == this) sDelegate = nullptr;
}

void CommandDelegate::ExecuteCommand(const std::shared_ptr<NetData>& nd, const std::string& data) {
  if (!nd || data.empty()) return;
  const std::string& command = nd->Command;
  // A command that matches no branch leaves ResponseData as it was, whereas a failed decode
  // overwrites it with an empty value.
  if (command == "findCondition") {
    nd->ResponseData = Decode<VornArray<VornCondition>>(data);
  } else if (command == "findDictionaryApi") {
    nd->ResponseData = Decode<VornArray<VornDictionary>>(data);
  } else if (command == "time") {
    nd->ResponseData = Decode<VornStringValue>(data);
  } else if (command == "findNotice") {
    nd->ResponseData = Decode<VornArray<NoticeData>>(data);
  } else if (command == "findMail") {
    nd->ResponseData = Decode<VornArray<VornMail>>(data);
  } else if (command == "checkMail") {
    nd->ResponseData = Decode<VornIntValue>(data);
  }
}

void CommandDelegate::AddCommand(const std::shared_ptr<NetData>& nd) {
  CommandService::Instance()->AddExecuteCommand(nd);
}

// The base ignores failures; a derived handler overrides this to react.
void CommandDelegate::ErrorCommand(const std::shared_ptr<NetData>& netData) { (void)netData; }

}  // namespace Vorn
