/*
 * onStart() asks for LoadScene by its string, which the operations table maps to the method, so
 * both spellings must stay the same.
 */
#include "scenes/LoadSceneManager.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"

namespace velmora {

const engine::OpTable* LoadSceneManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<LoadSceneManager>({
        {"LoadScene", &LoadSceneManager::LoadScene},
    });
    return &table;
}

void LoadSceneManager::onStart() { invoke("LoadScene", delay); }

void LoadSceneManager::LoadScene() { runtime().loadScene(sceneName); }

}  // namespace velmora
