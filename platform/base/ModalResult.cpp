/*
 * Supplies one table that pairs each modal result number with its name, built on the first call
 * and kept until the program ends, so callers may hold on to its address.
 */
#include "platform/base/ModalResult.h"

namespace velmora {

const std::vector<std::pair<int64_t, std::string>>& ModalResultIdents() {
  static const std::vector<std::pair<int64_t, std::string>> idents = {
      {mrNone, "mrNone"},   {mrOk, "mrOk"},         {mrCancel, "mrCancel"},     {mrAbort, "mrAbort"},
      {mrRetry, "mrRetry"}, {mrIgnore, "mrIgnore"}, {mrYes, "mrYes"},           {mrNo, "mrNo"},
      {mrClose, "mrClose"}, {mrHelp, "mrHelp"},     {mrTryAgain, "mrTryAgain"}, {mrContinue, "mrContinue"},
      {mrAll, "mrAll"},     {mrNoToAll, "mrNoToAll"}, {mrYesToAll, "mrYesToAll"}};
  return idents;
}

}  // namespace velmora
