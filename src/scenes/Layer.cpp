namespace velmora_scenes_layer {}
