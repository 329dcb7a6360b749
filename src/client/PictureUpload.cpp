/*
 * Uploads the waiting pictures one after another through a single request object, awaiting each
 * before the next.
 */
#include "client/PictureUpload.h"

#include "client/ConnectJsonObject.h"
#include "collection/data/CollectionDataManager.h"

namespace luminar {

Routine UploadPictures(Ref<ConnectJsonObject> connect) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    for (const auto& picture : collection.sendDataList()) {
        RequestForm form;
        for (const FormField& field : picture->MakeUploadForm()) form.Set(field.name, field.value);
        co_await connect->Request(ConnectType::SAVE_DATA_COLLECTION, form);
        // A picture that fails stays unmarked, and the loop goes on to the next one.
        if (connect->responseCode == ResponseCode::SUCCESS) collection.MarkUploaded(picture->collectionId);
    }
}

}  // namespace luminar
