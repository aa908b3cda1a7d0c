#!/usr/bin/env python3
"""Subscribes to one MQTT topic filter and prints one JSON line per event on standard output:
{"subscribed": true} after each (re)subscription, then {"topic", "payload", "retain", "at"} per
message, "at" being the moment it arrived in microseconds of the system's real-time clock.
Usage: mqttsubscriber.py PORT FILTER"""
import json
import sys
import time

import paho.mqtt.client as mqtt


def main():
    port, topic_filter = int(sys.argv[1]), sys.argv[2]
    client = mqtt.Client(clean_session=True)
    client.reconnect_delay_set(min_delay=1, max_delay=1)

    def on_connect(client, userdata, flags, rc):
        if rc == 0:
            client.subscribe(topic_filter, qos=1)

    def on_subscribe(client, userdata, mid, granted):
        print(json.dumps({"subscribed": True}), flush=True)

    def on_message(client, userdata, message):
        print(json.dumps({"topic": message.topic,
                          "payload": message.payload.decode("utf-8", "replace"),
                          "retain": bool(message.retain),
                          "at": time.time_ns() // 1000}), flush=True)

    client.on_connect = on_connect
    client.on_subscribe = on_subscribe
    client.on_message = on_message
    client.connect("127.0.0.1", port, keepalive=5)
    client.loop_forever(retry_first_connection=True)


if __name__ == "__main__":
    main()
